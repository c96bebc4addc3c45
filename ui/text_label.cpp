// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text_label.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <cmath>

namespace tagweiser {
namespace {

// Screen readers read it as static text, like a label.
class TextLabelAccessible : public QAccessibleWidget {
  public:
    explicit TextLabelAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? label()->spokenText() : name;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (label()->isAccessibleHidden()) s.invisible = true;
        return s;
    }

  private:
    const TextLabel* label() const { return static_cast<const TextLabel*>(widget()); }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("tagweiser::TextLabel") && object->isWidgetType())
        return new TextLabelAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

TextLabel::TextLabel(QString text, QWidget* parent) : QWidget(parent), text_(std::move(text)) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)installed;
}

void TextLabel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    textChanged();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TextLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void TextLabel::textChanged() {
    laidOut_ = false;
    update();
}

QSize TextLabel::sizeHint() const {
    layOut();
    return {static_cast<int>(std::ceil(size_.width())),
            std::max(static_cast<int>(std::ceil(size_.height())), fontMetrics().height())};
}

QStaticText TextLabel::word(const QString& w) const {
    // A few hundred words at most: weekdays, day numbers, months, years, feast names.
    if (shapedWords_.size() > 512) shapedWords_.clear();
    auto it = shapedWords_.find(w);
    if (it == shapedWords_.end()) {
        QStaticText t(w);
        t.setTextFormat(Qt::PlainText);
        t.prepare(QTransform(), font());
        it = shapedWords_.insert(w, t);
    }
    return *it;
}

void TextLabel::layOut() const {
    if (laidOut_) return;
    laidOut_ = true;
    words_.clear();
    size_ = QSizeF(0, 0);
    if (text_.isEmpty()) {
        // Nothing to shape, and no font to load for it.
    } else if (text_.isRightToLeft()) {  // shaped as a whole: the words' order is the layout's
        words_.append({0.0, word(text_)});
        size_ = words_.front().second.size();
    } else {
        const qreal space = fontMetrics().horizontalAdvance(QLatin1Char(' '));
        qreal x = 0;
        for (const QString& w : text_.split(QLatin1Char(' '))) {
            if (!w.isEmpty()) {
                const QStaticText shaped = word(w);
                words_.append({x, shaped});
                x += shaped.size().width();
                size_.setHeight(std::max(size_.height(), shaped.size().height()));
            }
            x += space;
        }
        size_.setWidth(std::max<qreal>(0, x - space));
    }
}

void TextLabel::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        shapedWords_.clear();
        textChanged();
    }
    QWidget::changeEvent(e);
}

void TextLabel::paintEvent(QPaintEvent*) {
    layOut();
    if (text_.isEmpty()) return;
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    const QSizeF s = size_;
    qreal x = 0, y = (height() - s.height()) / 2.0;
    if (alignment_ & Qt::AlignHCenter) x = (width() - s.width()) / 2.0;
    if (alignment_ & Qt::AlignRight) x = width() - s.width();
    if (alignment_ & Qt::AlignTop) y = 0;
    // Whole pixels: glyphs drawn at a fraction of a pixel are rendered anew for every
    // fraction instead of coming from the glyph cache.
    for (const auto& [offset, shaped] : words_)
        p.drawStaticText(QPointF(std::round(x + offset), std::round(y)), shaped);
}

}  // namespace tagweiser
