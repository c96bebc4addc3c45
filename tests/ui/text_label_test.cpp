// SPDX-License-Identifier: GPL-3.0-or-later
// The window's line of text keeps shaped words between texts: after thousands of
// words have come and gone from its cache, what it paints is still the whole text.
#include <QtTest>

#include "ui/classic_style.hpp"
#include "ui/text_label.hpp"

using namespace tagweiser;

namespace {

QImage painted(const QString& text, TextLabel* reused = nullptr) {
    TextLabel fresh;
    TextLabel& line = reused != nullptr ? *reused : fresh;
    if (reused == nullptr) line.setFont(classicFont(11));
    line.setText(text);
    line.resize(line.sizeHint());
    return line.grab().toImage();
}

}  // namespace

class TextLabelTest : public QObject {
    Q_OBJECT
  private slots:
    void aTextLineKeepsItsWordsAcrossManyTexts() {
        // Thousands of different words make the word cache grow and clear (under the
        // sanitizers: no stale words); every text painted on the way is the one a new
        // line paints.
        TextLabel line;
        line.setFont(classicFont(11));
        const QString first = QStringLiteral("Freitag, 15. März 2024");
        line.setText(first);
        const QSize firstSize = line.sizeHint();
        for (int i = 0; i < 3000; ++i) {
            const QString text = QStringLiteral("Tag %1, %2. März").arg(i).arg(i % 31);
            if (i % 97 == 0) {
                QCOMPARE(painted(text, &line), painted(text));
            } else {
                line.setText(text);
            }
        }
        QCOMPARE(painted(first, &line), painted(first));
        QCOMPARE(line.sizeHint(), firstSize);
        QCOMPARE(line.text(), first);
    }
};

QTEST_MAIN(TextLabelTest)
#include "text_label_test.moc"
