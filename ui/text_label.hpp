// SPDX-License-Identifier: GPL-3.0-or-later
// A line of text laid out once per change of its text or font.  QLabel shapes its
// text twice for every change (for its size, then to paint it); the window changes
// its date line with every key, so this one keeps the shaped text and only places its
// glyphs when painting.  Left-to-right text is shaped word by word and the words are
// kept: a date line is made of weekday, day, month and year, which come round again,
// so after the first days only their places are computed.  A new text is shaped when
// it is first needed (painted, measured or laid out), not when it is given: a window
// being built can take its texts before it asks to be shown, and load their fonts
// while the window manager maps it.
#pragma once

#include <QHash>
#include <QList>
#include <QStaticText>
#include <QWidget>

namespace tagweiser {

class TextLabel : public QWidget {
    Q_OBJECT
  public:
    explicit TextLabel(QString text = {}, QWidget* parent = nullptr);

    QString text() const { return text_; }
    // Does nothing when the text is the same.
    void setText(const QString& text);

    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);

    // What a screen reader reads: the prefix and the text (unless an accessible name is
    // set), or nothing for a label whose text another one reads out.
    QString spokenText() const { return prefix_ + text_; }
    void setAccessiblePrefix(const QString& prefix) { prefix_ = prefix; }
    bool isAccessibleHidden() const { return accessibleHidden_; }
    void setAccessibleHidden(bool hidden) { accessibleHidden_ = hidden; }

    // Shapes the text now, if it has changed since it was last shaped.
    void layOut() const;
    // The size of the text (at least a line high).
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void textChanged();
    QStaticText word(const QString& w) const;

    QString text_;
    // The shaped text, made from text_ and the font on demand.
    // x offset and shaped word; copies share the cache's layout (a hash's values move
    // when it grows, so no pointers into it).
    mutable QList<std::pair<qreal, QStaticText>> words_;
    mutable QSizeF size_;
    mutable QHash<QString, QStaticText> shapedWords_;
    mutable bool laidOut_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    QString prefix_;
    bool accessibleHidden_ = false;
};

}  // namespace tagweiser
