#include "ui/go_to_field.hpp"

#include <QKeyEvent>

#include "ui/classic_style.hpp"
#include "ui/keys.hpp"
#include "ui/text_label.hpp"

namespace tagweiser {
namespace {

const QString kUnreadable = QStringLiteral("Unbekanntes Datum");

// Takes Enter and Escape itself: a line edit passes them on to the dialog.
class DateEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
    std::function<void()> onEnter, onEscape;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool plain = heldModifiers(e) == Qt::NoModifier;
        if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            onEnter();
            e->accept();
        } else if (plain && e->key() == Qt::Key_Escape) {
            onEscape();
            e->accept();
        } else {
            QLineEdit::keyPressEvent(e);
        }
    }
};

}  // namespace

GoToField::GoToField(QWidget* parent) : QWidget(parent) {
    // Over the arrows and the title, the message under it over the long date line.
    setGeometry(20, 14, 236, 52);
    auto* edit = new DateEdit(this);
    edit->setGeometry(0, 0, 236, 26);
    edit->setFont(classicFont(13));
    edit->setAccessibleName(QStringLiteral("Gehe zu Datum"));
    edit->setPlaceholderText(QStringLiteral("Datum, KW 13, Ostern 2030, +2 Wochen …"));
    edit->onEnter = [this] { emit submitted(edit_->text()); };
    edit->onEscape = [this] { emit cancelled(); };
    edit_ = edit;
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

void GoToField::open() {
    edit_->clear();
    message_->hide();
    edit_->setAccessibleDescription(QString());
    show();
    raise();
    edit_->setFocus(Qt::ShortcutFocusReason);
}

void GoToField::close() {
    hide();
}

void GoToField::showUnreadable() {
    message_->setText(kUnreadable);
    message_->show();
    message_->raise();
    edit_->setAccessibleDescription(kUnreadable);
    edit_->selectAll();
}

}  // namespace tagweiser
