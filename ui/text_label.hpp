// A line of text laid out once per change of its text or font.  QLabel shapes its
// text twice for every change (for its size, then to paint it); the window changes
// its date line with every key, so this one keeps the shaped text and only places its
// glyphs when painting.  Left-to-right text is shaped word by word and the words are
// kept: a date line is made of weekday, day, month and year, which come round again,
// so after the first days only their places are computed.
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

    // Sizes itself to its text on every change (as a QLabel with adjustSize would).
    void setSizeToText(bool on);

    // What a screen reader reads: the prefix and the text (unless an accessible name is
    // set), or nothing for a label whose text another one reads out.
    QString spokenText() const { return prefix_ + text_; }
    void setAccessiblePrefix(const QString& prefix) { prefix_ = prefix; }
    bool isAccessibleHidden() const { return accessibleHidden_; }
    void setAccessibleHidden(bool hidden) { accessibleHidden_ = hidden; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void relayout();
    QStaticText word(const QString& w);

    QString text_;
    // x offset and shaped word; copies share the cache's layout (a hash's values move
    // when it grows, so no pointers into it).
    QList<std::pair<qreal, QStaticText>> words_;
    QSizeF size_;
    QHash<QString, QStaticText> shapedWords_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool sizeToText_ = false;
    QString prefix_;
    bool accessibleHidden_ = false;
};

}  // namespace tagweiser
