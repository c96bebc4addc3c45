// SPDX-License-Identifier: GPL-3.0-or-later
// The settings in the registry, through the main window: the default written as a
// string value on the first start, the user's value used, values of other types and
// unreadable text reported in the error box, the Bundesland read and written.
#include <windows.h>

#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include "settings/user_settings.hpp"
#include "tests/support/error_box_catcher.hpp"
#include "tests/support/main_window_fixture.hpp"
#include "tests/support/raw_registry.hpp"
#include "ui/main_window.hpp"
#include "ui/text_label.hpp"

using namespace tagweiser;
using tagweiser::testing::ErrorBoxCatcher;
using tagweiser::testing::Window;

namespace {

const wchar_t* const kKey = L"Software\\Brennholt\\Tagweiser";

QByteArray raw(const wchar_t* name) {
    const tagweiser::testing::RawValue value = tagweiser::testing::readRawValue(kKey, name);
    return {reinterpret_cast<const char*>(value.bytes.data()),
            static_cast<int>(value.bytes.size())};
}

DWORD rawType(const wchar_t* name) {
    return tagweiser::testing::readRawValue(kKey, name).type;
}

void setRaw(const wchar_t* name, DWORD type, const QByteArray& bytes) {
    QVERIFY(tagweiser::testing::writeRawValue(kKey, name, type, bytes.constData(),
                                              static_cast<std::size_t>(bytes.size())));
}

// A string value as Windows stores it: UTF-16 with the terminating zero.
QByteArray utf16z(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()),
                      static_cast<int>((text.size() + 1) * 2));
}

}  // namespace

class RegistrySettingTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
        platform::setTodayOverride(encodeDate(1995, 2, 6));
    }
    void cleanup() { ::RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }

    void firstStartWritesTheDefaultAsAStringValue() {
        Window w;
        QCOMPARE(w->dateFormat(), QStringLiteral("dddd, dd.mm.yyyy"));
        QCOMPARE(rawType(L"DateFormat"), DWORD(REG_SZ));
        QCOMPARE(raw(L"DateFormat"), utf16z(QStringLiteral("dddd, dd.mm.yyyy")));
    }

    void values_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("copied");
        const QString def = QStringLiteral("dddd, dd.mm.yyyy");
        QTest::newRow("user's text")
            << int(REG_SZ) << utf16z("yyyy-mm-dd") << QString() << "yyyy-mm-dd"
            << "1995-02-06";
        QTest::newRow("umlauts") << int(REG_SZ) << utf16z("d. mmmm «yy»") << QString()
                                 << "d. mmmm «yy»"
                                 << "6. Februar «95»";
        QTest::newRow("no terminating zero")
            << int(REG_SZ) << utf16z("yyyy").left(8) << QString() << "yyyy"
            << "1995";
        QTest::newRow("empty: the default")
            << int(REG_SZ) << utf16z("") << QString() << def << "Montag, 06.02.1995";
        // A value that cannot be used: the box, and no pattern, so the copy is the
        // locale's short date (as for a setting file that cannot be read).
        const QString wrongType = QStringLiteral("Ungültiger Datentyp für 'DateFormat'");
        const QString none, shortDate = QStringLiteral("06.02.1995");
        QTest::newRow("number") << int(REG_DWORD) << QByteArray("\x05\0\0\0", 4) << wrongType
                                << none << shortDate;
        QTest::newRow("binary") << int(REG_BINARY) << utf16z("dd") << wrongType << none
                                << shortDate;
        QTest::newRow("list") << int(REG_MULTI_SZ) << utf16z("dd") + QByteArray(2, '\0')
                              << wrongType << none << shortDate;
        QTest::newRow("lone surrogate")
            << int(REG_SZ) << QByteArray("d\0\x00\xd8m\0\0\0", 8)
            << QStringLiteral("Konnte Daten für 'DateFormat' nicht holen") << none << shortDate;
    }

    void values() {
        QFETCH(int, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QFETCH(QString, pattern);
        QFETCH(QString, copied);
        setRaw(L"DateFormat", DWORD(type), bytes);
        ErrorBoxCatcher box;
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        if (error.isEmpty()) {
            // The window shows its errors from the event loop once it is up.
            QCoreApplication::processEvents();
            QVERIFY(box.text.isEmpty());
        } else {
            QTRY_COMPARE(box.text, error);
            QVERIFY2(box.reason.contains(QStringLiteral("Software\\Brennholt\\Tagweiser")),
                     qPrintable(box.reason));
        }
        QCOMPARE(w->dateFormat(), pattern);
        w->copyDateToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        // A value the program could not use is left as it was.
        if (!error.isEmpty()) QCOMPARE(raw(L"DateFormat"), bytes);
    }

    void stateIsReadFromTheRegistry() {
        setRaw(L"DateFormat", REG_SZ, utf16z("dd"));
        setRaw(L"Bundesland", REG_SZ, utf16z("BY"));
        QCOMPARE(loadSettings().settings.state, areaFromCode("BY"));
        QVERIFY(loadSettings().errors.empty());
        setRaw(L"Bundesland", REG_DWORD, QByteArray("\x01\0\0\0", 4));
        QCOMPARE(loadSettings().errors.size(), std::size_t{1});
        QCOMPARE(loadSettings().errors.front().message,
                 QStringLiteral("Ungültiger Datentyp für 'Bundesland'"));
        setRaw(L"Bundesland", REG_SZ, utf16z("XY"));
        const std::vector<SettingError> errors = loadSettings().errors;
        QCOMPARE(errors.size(), std::size_t{1});
        QCOMPARE(errors.front().message, QStringLiteral("Ungültiger Wert für 'Bundesland'"));
        QVERIFY2(errors.front().reason.contains(QStringLiteral("Bundesland nimmt")),
                 qPrintable(errors.front().reason));
        // Saved: only what changed, as a string value.
        const UserSettings before = loadSettings().settings;
        UserSettings after = before;
        after.state = areaFromCode("SN");
        QVERIFY(saveChangedSettings(before, after).empty());
        QCOMPARE(raw(L"Bundesland"), utf16z("SN"));
        QCOMPARE(raw(L"DateFormat"), utf16z("dd"));
    }
};

QTEST_MAIN(RegistrySettingTest)
#include "registry_setting_test.moc"
