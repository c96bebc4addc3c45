// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/go_to_field.hpp"

#include <algorithm>

#include <QFontMetrics>
#include <QKeyEvent>

#include "ui/classic_style.hpp"
#include "ui/colour_scheme.hpp"
#include "ui/keys.hpp"

namespace tagweiser {
namespace {

constexpr int kMessageLeft = 22;
constexpr int kMessageTop = 44;
constexpr int kMessageWidth = 318;
// As far as the window's right margin, for a regular line that the bold one outgrows.
constexpr int kWideMessageWidth = 330;
constexpr int kLineHeight = 20;

// The reader's reasons start in lower case, to follow «tagweiser: » on the terminal;
// here they stand alone.
QString sentence(const QString& reason) {
    if (reason.isEmpty()) return QStringLiteral("Unbekanntes Datum");
    return reason.front().toUpper() + reason.mid(1);
}

}  // namespace

GoToField::GoToField(QWidget* parent) : QWidget(parent) {
    // Over the arrows and the title; the message has the date line under it to itself,
    // the width of the month grid.
    setGeometry(20, 14, 236, 26);
    edit_ = new QLineEdit(this);
    edit_->setGeometry(0, 0, 236, 26);
    edit_->setFont(classicFont(13));
    edit_->setAccessibleName(QStringLiteral("Gehe zu Datum"));
    edit_->setPlaceholderText(QStringLiteral("z. B. 24.12.2030, KW 13, Ostern"));
    edit_->installEventFilter(this);
    message_ = new QLabel(parent);
    message_->setTextFormat(Qt::PlainText);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Opaque: a reason of two lines lies over the top of the grid until typing goes on.
    message_->setAutoFillBackground(true);
    message_->hide();
    connect(edit_, &QLineEdit::textEdited, this, [this] { hideMessage(); });
    hide();
}

bool GoToField::eventFilter(QObject* watched, QEvent* event) {
    // A line edit passes Enter and Escape on to the dialog (OK, and the end of the
    // program): here they are the field's.
    if (watched != edit_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (heldModifiers(key) != Qt::NoModifier) return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        emit submitted(edit_->text());
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        emit cancelled();
        return true;
    }
    return false;
}

void GoToField::open() {
    forget();
    hideMessage();
    show();
    raise();
    edit_->setFocus(Qt::ShortcutFocusReason);
}

void GoToField::close() {
    hide();
    hideMessage();
    forget();
}

void GoToField::hideMessage() {
    edit_->setAccessibleDescription(QString());
    if (message_->isHidden()) return;
    message_->hide();
    emit messageShown(false);
}

void GoToField::forget() {
    // setText, unlike clear(), also drops the undo history.
    edit_->setText(QString());
}

void GoToField::showUnreadable(const QString& reason) {
    // KDE's colour of negative text, made readable on the window's face.
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText,
                     readableOn(QColor(0xda, 0x44, 0x53), palette.color(QPalette::Window)));
    message_->setPalette(palette);
    const QString text = sentence(reason);
    message_->setText(text);
    // Bold on the date line when it fits there, else regular, on that line up to the
    // window's margin or over as many lines as it takes: never cut.
    const QFont bold = classicFont(12, Weight::Bold);
    const QFont regular = classicFont(12);
    int width = kMessageWidth;
    bool wrap = false;
    if (QFontMetrics(bold).horizontalAdvance(text) <= kMessageWidth) {
        message_->setFont(bold);
    } else {
        message_->setFont(regular);
        width = kWideMessageWidth;
        wrap = QFontMetrics(regular).horizontalAdvance(text) > width;
    }
    message_->setWordWrap(wrap);
    const int height = wrap ? message_->heightForWidth(width) + 2 : kLineHeight;
    message_->setGeometry(kMessageLeft, kMessageTop, width, std::max(kLineHeight, height));
    const bool wasHidden = message_->isHidden();
    message_->show();
    message_->raise();
    if (wasHidden) emit messageShown(true);
    edit_->setAccessibleDescription(text);
    edit_->selectAll();
}

}  // namespace tagweiser
