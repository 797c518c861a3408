/*
 * Tests the pupil-name rules. normalised tidies typed text, and fault gives a reason ending in a
 * full stop, or nothing when the tidied name is accepted. same decides whether two names count as
 * one, and fromAccount turns an account entry into a usable name. typedNames always checks fault
 * on the normalised text, so every refusal below is judged after tidying.
 */
#include "pupils/pupilname.h"

#include <QTest>

// The rules of a pupil's name, as typed.
class TestPupilName : public QObject
{
    Q_OBJECT

private slots:
    void typedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name"); // empty: refused

        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only spaces") << "   " << QString();
        // 40 characters is the most a name may have; 41 is refused.
        QTest::newRow("40 characters") << QString(40, u'a') << QString(40, u'a');
        QTest::newRow("41 characters") << QString(41, u'a') << QString();
        // 40 letters e, each followed by a combining accent, are 80 code units. They are composed
        // into 40 accented letters before the length is checked, so the name is accepted.
        QTest::newRow("40 letters with accents decomposed")
            << QString(40, u'e').replace(u"e"_qs, u"e\u0301"_qs) << QString(40, u'\u00e9');
        QTest::newRow("slash") << "a/b" << QString();
        QTest::newRow("backslash") << "a\\b" << QString();
        QTest::newRow("dot dot") << ".." << QString();
        // A leading dot or hyphen is refused, like path separators and colons.
        QTest::newRow("hidden") << ".anna" << QString();
        QTest::newRow("an option") << "-rf" << QString();
        QTest::newRow("colon") << "a:b" << QString();
        QTest::newRow("control character") << "Anna\u0007" << QString();
        QTest::newRow("picture character") << u"Anna \U0001F600"_qs << QString();
        // Runs of spaces and tabs become one space, and the ends are trimmed.
        QTest::newRow("spaces made one") << "  Anna \t Maria  " << "Anna Maria";
        QTest::newRow("hyphen, apostrophe, full stop") << "Anne-Marie O'Brien J." << "Anne-Marie O'Brien J.";
        QTest::newRow("digits") << "Sam 2" << "Sam 2";
        QTest::newRow("Greek") << u"Ἀλέξανδρος"_qs << u"Ἀλέξανδρος"_qs;
        QTest::newRow("Cyrillic") << u"Дмитрий"_qs << u"Дмитрий"_qs;
        QTest::newRow("CJK") << u"王小明"_qs << u"王小明"_qs;
        QTest::newRow("Devanagari with its marks") << u"अनुष्का"_qs << u"अनुष्का"_qs;
        QTest::newRow("Arabic") << u"مريم"_qs << u"مريم"_qs;
    }

    void typedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        const QString normalised = PupilName::normalised(typed);
        const QString fault = PupilName::fault(normalised);
        // An empty expected name means the typed text must be refused with a sentence.
        if (name.isEmpty()) {
            QVERIFY2(!fault.isEmpty(), qPrintable(normalised));
            QVERIFY(fault.endsWith(u'.'));
        } else {
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QCOMPARE(normalised, name);
        }
    }

    void sameNames_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("letter case") << "Anna" << "aNNA" << true;
        // Names are compared after composing accents and ignoring letter case, Greek and Cyrillic
        // included.
        QTest::newRow("accent composed or not") << u"Zo\u00eb"_qs << u"zoe\u0308"_qs << true;
        QTest::newRow("Greek case") << u"ΣΟΦΙΑ"_qs << u"σοφια"_qs << true;
        QTest::newRow("Cyrillic case") << u"ДМИТРИЙ"_qs << u"дмитрий"_qs << true;
        QTest::newRow("spaces around") << " Anna " << "anna" << true;
        // An accent is not stripped, so Zoë and Zoe are different names.
        QTest::newRow("accent is a letter of its own") << u"Zoë"_qs << "Zoe" << false;
        QTest::newRow("two names") << "Anna" << "Anna Maria" << false;
    }

    void sameNames()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(PupilName::same(a, b), same);
    }

    void accountNames_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("name");
        QTest::newRow("login") << "jsmith" << "jsmith";
        // A comma and everything after it are dropped, and an underscore becomes a space.
        QTest::newRow("full name with the rest of the entry") << "Jamie Smith,,," << "Jamie Smith";
        QTest::newRow("underscore") << "j_smith" << "j smith";
        QTest::newRow("leading punctuation") << "_.jamie" << "jamie";
        // When nothing usable is left, the name falls back to Pupil.
        QTest::newRow("nothing usable") << "___" << "Pupil";
        QTest::newRow("empty") << QString() << "Pupil";
        // An account name that is too long is cut to the 40-character limit.
        QTest::newRow("too long") << QString(50, u'x') << QString(40, u'x');
    }

    void accountNames()
    {
        QFETCH(QString, account);
        QFETCH(QString, name);
        QCOMPARE(PupilName::fromAccount(account), name);
    }
};

QTEST_APPLESS_MAIN(TestPupilName)
#include "tst_pupilname.moc"
