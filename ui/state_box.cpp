// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/state_box.hpp"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <algorithm>
#include <vector>

#include "platform/qt_text.hpp"

namespace tagweiser {
namespace {

// What typing is matched against: the name and the code, the code also without its
// country («ZH», «2»), and the country's name for its whole.
constexpr int kSearchRole = Qt::UserRole + 1;
constexpr int kHeadingRole = Qt::UserRole + 2;
constexpr int kVisibleRows = 16;

QString searchText(const QString& name, const QString& code, const QString& more = {}) {
    QString text = name + QLatin1Char(' ') + code;
    if (const qsizetype dash = code.indexOf(QLatin1Char('-')); dash >= 0)
        text += QLatin1Char(' ') + code.mid(dash + 1);
    if (!more.isEmpty()) text += QLatin1Char(' ') + more;
    return text;
}

// Typed text and search words compared without case and umlauts («zuerich», «zurich»
// and «Zürich» alike).
QString folded(const QString& text) {
    QString t = text.toLower();
    t.replace(QStringLiteral("ä"), QStringLiteral("a"))
        .replace(QStringLiteral("ö"), QStringLiteral("o"))
        .replace(QStringLiteral("ü"), QStringLiteral("u"))
        .replace(QStringLiteral("ae"), QStringLiteral("a"))
        .replace(QStringLiteral("oe"), QStringLiteral("o"))
        .replace(QStringLiteral("ue"), QStringLiteral("u"))
        .replace(QStringLiteral("ß"), QStringLiteral("ss"));
    return t;
}

QStringList wordsOf(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[\\s,()]+"));
    return folded(text).split(separators, Qt::SkipEmptyParts);
}

// The entries of which every typed word starts one of the entry's words: «GE» finds
// Genf, not «insgesamt».  Headings are never offered.
class Matches : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setTyped(const QString& typed) {
        typed_ = wordsOf(typed);
        invalidateFilter();
    }

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        if (index.data(kHeadingRole).toBool()) return false;
        const QStringList words = wordsOf(index.data(kSearchRole).toString());
        for (const QString& t : typed_)
            if (std::none_of(words.begin(), words.end(),
                             [&t](const QString& w) { return w.startsWith(t); }))
                return false;
        return true;
    }

  private:
    QStringList typed_;
};

}  // namespace

StateBox::StateBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(kVisibleRows);
    fill();
    auto* matches = new Matches(this);
    matches->setSourceModel(model());
    matches_ = matches;
    auto* completer = new QCompleter(matches, this);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setMaxVisibleItems(kVisibleRows);
    setCompleter(completer);
    connect(lineEdit(), &QLineEdit::textEdited, this, [matches, completer](const QString& typed) {
        matches->setTyped(typed);
        if (typed.trimmed().isEmpty())
            completer->popup()->hide();
        else
            completer->complete();
    });
    connect(lineEdit(), &QLineEdit::editingFinished, this, &StateBox::settle);
    completer->popup()->installEventFilter(this);
    lineEdit()->setPlaceholderText(QStringLiteral("Name oder Kürzel"));
}

void StateBox::fill() {
    addItem(QStringLiteral("keiner"), QString());
    auto* items = qobject_cast<QStandardItemModel*>(model());
    items->item(0)->setData(QStringLiteral("keiner"), kSearchRole);
    for (const Country c : kCountries) {
        const QString country = toQString(name(c));
        addItem(country);
        QStandardItem* heading = items->item(count() - 1);
        heading->setFlags(Qt::NoItemFlags);
        heading->setData(true, kHeadingRole);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        addItem(toQString(c.catalogue().whole), toQString(code(c)));
        items->item(count() - 1)
            ->setData(searchText(itemText(count() - 1), toQString(code(c))), kSearchRole);
        // By name, as one looks them up (the Swiss codes are in another order).
        std::vector<State> states(statesOf(c).begin(), statesOf(c).end());
        std::sort(states.begin(), states.end(), [](State a, State b) {
            return QString::localeAwareCompare(toQString(name(a)), toQString(name(b))) < 0;
        });
        for (const State s : states) {
            addItem(toQString(name(s)), toQString(code(s)));
            items->item(count() - 1)
                ->setData(searchText(toQString(name(s)), toQString(code(s)), country), kSearchRole);
        }
    }
    colourHeadings();
}

void StateBox::colourHeadings() {
    // A heading cannot be chosen; drawn as such it would be greyed out to the point of
    // not being read.  It takes the list's own text colour.
    auto* items = qobject_cast<QStandardItemModel*>(model());
    for (int i = 0; i < count(); ++i)
        if (items->item(i)->data(kHeadingRole).toBool())
            items->item(i)->setForeground(palette().brush(QPalette::Active, QPalette::Text));
}

std::optional<Area> StateBox::area() const {
    return areaFromCode(toStdString(currentData().toString()));
}

void StateBox::setArea(std::optional<Area> area) {
    const int at = area ? findData(toQString(area->code())) : 0;
    setCurrentIndex(std::max(0, at));
}

void StateBox::settle() {
    const QString typed = currentText().trimmed();
    for (int i = 0; i < count(); ++i)
        if (!itemData(i, kHeadingRole).toBool() &&
            itemText(i).compare(typed, Qt::CaseInsensitive) == 0) {
            setCurrentIndex(i);
            setEditText(itemText(i));
            return;
        }
    if (lineEdit()->isModified() && matches_->rowCount() == 1) {
        const int only = matches_->mapToSource(matches_->index(0, 0)).row();
        setCurrentIndex(only);
        setEditText(itemText(only));
        return;
    }
    setEditText(itemText(currentIndex()));
}

bool StateBox::eventFilter(QObject* watched, QEvent* e) {
    QAbstractItemView* popup = completer()->popup();
    if (watched == popup && e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const QModelIndex row = popup->currentIndex();
            popup->hide();
            if (row.isValid()) {
                const auto* offered =
                    qobject_cast<const QAbstractProxyModel*>(completer()->completionModel());
                const int at =
                    offered ? matches_->mapToSource(offered->mapToSource(row)).row() : -1;
                if (at >= 0) {
                    setCurrentIndex(at);
                    setEditText(itemText(at));
                }
            } else {
                settle();
            }
            // The box keeps an Enter for itself while it is editable: the window
            // (a dialog: its default button) gets it.
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
            QCoreApplication::sendEvent(window(), &again);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, e);
}

void StateBox::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    settle();
}

void StateBox::changeEvent(QEvent* e) {
    QComboBox::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) colourHeadings();
}

}  // namespace tagweiser

#include "state_box.moc"
