// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/go_to_field.hpp"

#include <QKeyEvent>

#include "ui/classic_style.hpp"
#include "ui/colour_scheme.hpp"
#include "ui/keys.hpp"
#include "ui/text_label.hpp"

namespace tagweiser {
namespace {

QString unreadable() {
    return QStringLiteral("Unbekanntes Datum");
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
    message_ = new TextLabel(QString(), parent);
    message_->setGeometry(22, 44, 318, 20);
    message_->setFont(classicFont(12, Weight::Bold));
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

void GoToField::showUnreadable() {
    // KDE's colour of negative text, made readable on the window's face.
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText,
                     readableOn(QColor(0xda, 0x44, 0x53), palette.color(QPalette::Window)));
    message_->setPalette(palette);
    message_->setText(unreadable());
    const bool wasHidden = message_->isHidden();
    message_->show();
    message_->raise();
    if (wasHidden) emit messageShown(true);
    edit_->setAccessibleDescription(unreadable());
    edit_->selectAll();
}

}  // namespace tagweiser
