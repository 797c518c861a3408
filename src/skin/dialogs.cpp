#include "dialogs.h"

#include "keysdialog.h"
#include "popupdialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

PopUpDialogs::PopUpDialogs(std::shared_ptr<PictureCache> pictures, PointerSource pointer)
    : m_pictures(std::move(pictures))
    , m_pointer(std::move(pointer))
{
}

bool PopUpDialogs::popUp(QWidget *master, const QString &title, const QString &message, int buttons)
{
    // A fresh dialog each time, so no answer is ever left over from the last one.
    PopUpDialog dialog(m_pictures, m_pointer);
    dialog.CallPop(title, message, buttons, master);
    dialog.exec();
    return dialog.response();
}

bool PopUpDialogs::ask(QWidget *master, const QString &title, const QString &message)
{
    return popUp(master, title, message, 2);
}

void PopUpDialogs::tell(QWidget *master, const QString &title, const QString &message)
{
    popUp(master, title, message, 1);
}

void PopUpDialogs::warn(QWidget *parent, const QString &title, const QString &message)
{
    QMessageBox::warning(parent, title, message);
}

bool PopUpDialogs::choosePrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool PopUpDialogs::setUpPrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QObject::tr("Printer Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog is the print dialog: its main button would say "Print",
    // though this one only keeps the settings for the next printout.
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        if (QPushButton *keep = buttons->button(QDialogButtonBox::Ok))
            keep->setText(QObject::tr("OK"));
    }
    return dialog.exec() == QDialog::Accepted;
}

namespace {

QString keyLines(const QList<KeyHelp> &keys)
{
    QStringList lines;
    for (const KeyHelp &key : keys)
        lines.append(key.keys + QStringLiteral(": ") + key.action);
    return lines.join(u'\n');
}

} // namespace

void PopUpDialogs::showKeys(QWidget *master, const QString &title, const QList<KeyHelp> &keys)
{
    KeysDialog dialog(m_pictures, m_pointer);
    dialog.setKeys(title, keys, master);
    dialog.exec();
}

QString PopUpDialogs::chooseSaveFile(QWidget *parent, const QString &title, const QString &offeredPath,
                                     const QString &filter)
{
    // The offered folder where it exists (a fresh account may have no
    // documents folder yet), else the home folder.
    const QFileInfo offered(offeredPath);
    const QString folder = offered.absoluteDir().exists() ? offered.absolutePath() : QDir::homePath();
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without its ending gets the offered file's.
    dialog.setDefaultSuffix(offered.suffix());
    dialog.selectFile(offered.fileName());
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool ScriptedDialogs::nextAnswer()
{
    return answers.isEmpty() ? false : answers.takeFirst();
}

bool ScriptedDialogs::ask(QWidget *, const QString &title, const QString &message)
{
    calls.append({QStringLiteral("ask"), title, message});
    return nextAnswer();
}

void ScriptedDialogs::tell(QWidget *, const QString &title, const QString &message)
{
    calls.append({QStringLiteral("tell"), title, message});
}

void ScriptedDialogs::warn(QWidget *, const QString &title, const QString &message)
{
    calls.append({QStringLiteral("warn"), title, message});
}

bool ScriptedDialogs::choosePrinter(QPrinter &printer, QWidget *)
{
    calls.append({QStringLiteral("print"), {}, {}});
    const bool accepted = nextAnswer();
    if (accepted && !printToFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printToFile);
    }
    return accepted;
}

bool ScriptedDialogs::setUpPrinter(QPrinter &, QWidget *)
{
    calls.append({QStringLiteral("setup"), {}, {}});
    return nextAnswer();
}

QString ScriptedDialogs::chooseSaveFile(QWidget *, const QString &title, const QString &offeredPath, const QString &)
{
    calls.append({QStringLiteral("save"), title, offeredPath});
    return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
}

void ScriptedDialogs::showKeys(QWidget *, const QString &title, const QList<KeyHelp> &keys)
{
    calls.append({QStringLiteral("keys"), title, keyLines(keys)});
}
