#include "dialogs.h"

#include "helpwindow.h"
#include "keysdialog.h"
#include "picturecache.h"
#include "popupdialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

QString Dialogs::offeredPrintFile(const QPrinter &printer)
{
    // A folder chosen for an earlier printout is kept; else the documents
    // folder where it exists (a fresh account may have none yet), else home.
    QString folder;
    if (!printer.outputFileName().isEmpty())
        folder = QFileInfo(printer.outputFileName()).absolutePath();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // The name makes no folder and hides no file.
    QString name = printer.docName();
    name.replace(u'/', u' ');
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    name = name.simplified();
    if (name.isEmpty())
        name = QObject::tr("Printout");
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

namespace {

// Qt's print dialog offers "print.pdf" in the home folder when printing to a
// file; the printout's own name in the documents folder is offered instead.
void offerPrintFile(QPrintDialog &dialog, const QPrinter &printer)
{
    if (auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename")))
        file->setText(Dialogs::offeredPrintFile(printer));
}

} // namespace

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
    offerPrintFile(dialog, printer);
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
    offerPrintFile(dialog, printer);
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

void PopUpDialogs::showHelp(QWidget *master, const QString &section)
{
    // The guide belongs to the window it was asked from, so it never keeps
    // the program open, and goes over to the next window that asks for it.
    QWidget *owner = master ? master->window() : nullptr;
    if (!m_help)
        m_help = new HelpWindow(m_pictures->dataDir(), owner);
    else if (m_help->parentWidget() != owner)
        m_help->setParent(owner, m_help->windowFlags());
    m_help->showSection(section);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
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
    calls.append({QStringLiteral("print"), {}, offeredPrintFile(printer)});
    const bool accepted = nextAnswer();
    if (accepted && !printToFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printToFile);
    }
    return accepted;
}

bool ScriptedDialogs::setUpPrinter(QPrinter &printer, QWidget *)
{
    calls.append({QStringLiteral("setup"), {}, offeredPrintFile(printer)});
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

void ScriptedDialogs::showHelp(QWidget *, const QString &section)
{
    calls.append({QStringLiteral("help"), {}, section});
}
