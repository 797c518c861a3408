// Opening the maker's page goes through xdg-open, which starts at once and
// only says when it ends whether a browser was found: a stand-in xdg-open on
// the PATH ends as the real one does in each case.
#include "main_window/weblink.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <optional>

class TestWebLink : public QObject
{
    Q_OBJECT

private slots:
    void resultComesFromTheOpenersEnd_data()
    {
        QTest::addColumn<QByteArray>("script"); // empty: no xdg-open at all
        QTest::addColumn<WebLinkResult>("expected");
        QTest::newRow("a browser opened the page") << QByteArray("exit 0") << WebLinkResult::Opened;
        QTest::newRow("no program opens web pages") << QByteArray("exit 3") << WebLinkResult::NoBrowser;
        QTest::newRow("the browser failed") << QByteArray("exit 4") << WebLinkResult::Failed;
        QTest::newRow("killed") << QByteArray("kill -9 $$") << WebLinkResult::Failed;
        QTest::newRow("no xdg-open") << QByteArray() << WebLinkResult::NoBrowser;
    }

    void resultComesFromTheOpenersEnd()
    {
        QFETCH(QByteArray, script);
        QFETCH(WebLinkResult, expected);
        QTemporaryDir bin;
        if (!script.isEmpty()) {
            QFile opener(bin.filePath(QStringLiteral("xdg-open")));
            QVERIFY(opener.open(QIODevice::WriteOnly));
            opener.write("#!/bin/sh\n" + script + "\n");
            opener.close();
            QVERIFY(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));
        std::optional<WebLinkResult> told;
        openWebLink(QUrl(QStringLiteral("https://www.quorvale.example/")), [&told](WebLinkResult result) {
            told = result;
        });
        qputenv("PATH", path);
        QTRY_VERIFY(told.has_value());
        QCOMPARE(*told, expected);
    }
};

QTEST_GUILESS_MAIN(TestWebLink)
#include "tst_weblink.moc"
