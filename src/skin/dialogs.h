#pragma once

#include "pointersource.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class HelpWindow;
class PictureCache;
class QPrinter;
class QWidget;

// One line of a window's list of keys: the keys ("Alt+Right, Page Down") and
// what they do ("Next question").
struct KeyHelp
{
    QString keys;
    QString action;
};

// Every question and notice the windows put to the pupil goes through here,
// so that tests answer from a script instead of blocking on a modal dialog.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A Yes/No question in the pop-up dialog; false for No and for a dialog
    // closed without a button.
    virtual bool ask(QWidget *master, const QString &title, const QString &message) = 0;
    // A notice in the pop-up dialog with one OK button.
    virtual void tell(QWidget *master, const QString &title, const QString &message) = 0;
    // The system's message box with a warning icon.
    virtual void warn(QWidget *parent, const QString &title, const QString &message) = 0;
    // The print dialog before printing; false when it was cancelled. Printing
    // to a file, it offers offeredPrintFile(printer).
    virtual bool choosePrinter(QPrinter &printer, QWidget *parent) = 0;
    // The printer set-up dialog; the choice is kept in printer for the next
    // printout. It offers the same file as the print dialog.
    virtual bool setUpPrinter(QPrinter &printer, QWidget *parent) = 0;
    // The save-file dialog, offering offeredPath (a folder and a file name);
    // the path chosen, or empty when it was cancelled.
    virtual QString chooseSaveFile(QWidget *parent, const QString &title, const QString &offeredPath,
                                   const QString &filter) = 0;
    // The keys a window answers to (Shift+F1), until the pupil closes the list.
    virtual void showKeys(QWidget *master, const QString &title, const QList<KeyHelp> &keys) = 0;
    // The guide (F1), opened at one of its sections (HelpSection); it stays
    // open beside the windows until the pupil closes it.
    virtual void showHelp(QWidget *master, const QString &section) = 0;

    // The file a print dialog offers: the printout's document name with
    // ".pdf" in the user's documents folder ("Ann - English results.pdf").
    static QString offeredPrintFile(const QPrinter &printer);
};

// The real dialogs: the skinned pop-up, the system's message box, Qt's print dialog.
class PopUpDialogs : public Dialogs
{
public:
    PopUpDialogs(std::shared_ptr<PictureCache> pictures, PointerSource pointer);

    bool ask(QWidget *master, const QString &title, const QString &message) override;
    void tell(QWidget *master, const QString &title, const QString &message) override;
    void warn(QWidget *parent, const QString &title, const QString &message) override;
    bool choosePrinter(QPrinter &printer, QWidget *parent) override;
    bool setUpPrinter(QPrinter &printer, QWidget *parent) override;
    QString chooseSaveFile(QWidget *parent, const QString &title, const QString &offeredPath,
                           const QString &filter) override;
    void showKeys(QWidget *master, const QString &title, const QList<KeyHelp> &keys) override;
    void showHelp(QWidget *master, const QString &section) override;

private:
    bool popUp(QWidget *master, const QString &title, const QString &message, int buttons);

    std::shared_ptr<PictureCache> m_pictures;
    PointerSource m_pointer;
    // One guide for the whole program, made the first time it is asked for.
    QPointer<HelpWindow> m_help;
};

// Dialogs for tests: records every call and answers from a queue, never blocking.
class ScriptedDialogs : public Dialogs
{
public:
    struct Call
    {
        QString kind; // "ask", "tell", "warn", "print", "setup", "save", "keys", "help"
        QString title;
        QString message;
    };

    QList<Call> calls;
    // Answers for ask, choosePrinter and setUpPrinter, taken from the front;
    // an empty queue answers false.
    QList<bool> answers;
    // When set, an accepted print dialog sends the printout to this PDF file.
    QString printToFile;
    // The paths chosen in save-file dialogs, taken from the front; an empty
    // queue cancels. A "save" call records the offered path as its message,
    // a "print" or "setup" call the offered file, a "help" call the section.
    QStringList savePaths;

    bool ask(QWidget *master, const QString &title, const QString &message) override;
    void tell(QWidget *master, const QString &title, const QString &message) override;
    void warn(QWidget *parent, const QString &title, const QString &message) override;
    bool choosePrinter(QPrinter &printer, QWidget *parent) override;
    bool setUpPrinter(QPrinter &printer, QWidget *parent) override;
    QString chooseSaveFile(QWidget *parent, const QString &title, const QString &offeredPath,
                           const QString &filter) override;
    // Recorded with the lines "keys: action", one per line, as the message.
    void showKeys(QWidget *master, const QString &title, const QList<KeyHelp> &keys) override;
    void showHelp(QWidget *master, const QString &section) override;

private:
    bool nextAnswer();
};
