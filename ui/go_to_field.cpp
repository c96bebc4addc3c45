// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/go_to_field.hpp"

#include <QKeyEvent>

#include "ui/classic_style.hpp"
#include "ui/keys.hpp"
#include "ui/text_label.hpp"

namespace tagweiser {
namespace {

QString unreadable() {
    return QStringLiteral("Unbekanntes Datum");
}

}  // namespace

GoToField::GoToField(QWidget* parent) : QWidget(parent) {
    // Over the arrows and the title, the message under it over the long date line.
    setGeometry(20, 14, 236, 52);
    edit_ = new QLineEdit(this);
    edit_->setGeometry(0, 0, 236, 26);
    edit_->setFont(classicFont(13));
    edit_->setAccessibleName(QStringLiteral("Gehe zu Datum"));
    edit_->setPlaceholderText(QStringLiteral("Datum, KW 13, Ostern 2030, +2 Wochen …"));
    edit_->installEventFilter(this);
    message_ = new TextLabel(QString(), this);
    message_->setGeometry(2, 30, 234, 20);
    message_->setFont(classicFont(12, Weight::Bold));
    message_->setAutoFillBackground(true);
    message_->hide();
    connect(edit_, &QLineEdit::textEdited, this, [this] {
        message_->hide();
        edit_->setAccessibleDescription(QString());
    });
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
    message_->hide();
    edit_->setAccessibleDescription(QString());
    show();
    raise();
    edit_->setFocus(Qt::ShortcutFocusReason);
}

void GoToField::close() {
    hide();
    forget();
}

void GoToField::forget() {
    // setText, unlike clear(), also drops the undo history.
    edit_->setText(QString());
}

void GoToField::showUnreadable() {
    message_->setText(unreadable());
    message_->show();
    message_->raise();
    edit_->setAccessibleDescription(unreadable());
    edit_->selectAll();
}

}  // namespace tagweiser
