#include "date_selection_window.hpp"

#include <qdrawutil.h>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "icons.hpp"
#include "month_grid.hpp"
#include "qt_locale.hpp"

namespace tagweiser {

QFont classicFont(int pixelHeight, bool bold, bool italic) {
    // The first of these the system has, from one look at the installed families:
    // asking for a missing family makes every font load search for substitutes, and
    // hasFamily() runs the substitution rules for every name asked.  Liberation Sans
    // and Arial come closest to the widths the layout was made for.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* name :
             {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"})
            if (installed.contains(QLatin1String(name), Qt::CaseInsensitive))
                return QString::fromLatin1(name);
        return QString();
    }();
    QFont f;
    if (!family.isEmpty()) f.setFamily(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

Qt::KeyboardModifiers heldModifiers(const QKeyEvent* e) {
    return e->modifiers() &
           (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

namespace {

QLabel* makeLabel(QWidget* parent, QRect geometry, const QFont& font, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

QToolButton* makeArrowButton(QWidget* parent, QRect geometry, bool left) {
    auto* b = new QToolButton(parent);
    b->setGeometry(geometry);
    b->setIcon(QIcon(arrowGlyph(left)));
    b->setIconSize(QSize(13, 13));
    b->setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
    return b;
}

}  // namespace

DateSelectionWindow::DateSelectionWindow(LocaleData locale, QWidget* parent)
    : QDialog(parent), locale_(std::move(locale)) {
    setWindowTitle(QStringLiteral("Datum auswählen"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(classicFont(11, true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    grid_ = new MonthGrid(this);
    grid_->setGeometry(22, 65, 318, 120);
    grid_->setFont(classicFont(12, false));
    QStringList names;
    for (const auto& n : locale_.shortDayNames) names << toQString(n);
    grid_->setWeekdayNames(names);

    // The platform's OK icon comes from the icon theme, whose lookup is the most
    // expensive step of opening the window.  A blank of the same size holds its place
    // until the window has been painted once; the icon follows a moment later.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    okBtn_ = new QPushButton(QIcon(blank), QStringLiteral("OK"), this);
    okBtn_->setIconSize(blank.size());
    okBtn_->setGeometry(136, 200, 89, 33);
    okBtn_->setFont(classicFont(12, false));
    okBtn_->setDefault(true);
    setTabOrder(grid_, okBtn_);

    titleLabel_ =
        makeLabel(this, {46, 18, 171, 23}, classicFont(16, true), QStringLiteral("Februar 1995"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    kwLabel_ =
        makeLabel(this, {264, 16, 42, 20}, classicFont(16, true, true), QStringLiteral("KW:"));
    kwNumLabel_ =
        makeLabel(this, {304, 16, 30, 20}, classicFont(16, true, true), QStringLiteral("12"));
    prevMonthBtn_ = makeArrowButton(this, {22, 16, 20, 20}, true);
    nextMonthBtn_ = makeArrowButton(this, {232, 16, 20, 20}, false);

    connect(grid_, &MonthGrid::changed, this, [this] { guarded([this] { dateChanged(); }); });
    connect(prevMonthBtn_, &QToolButton::clicked, this,
            [this] { guarded([this] { grid_->previousMonth(); }); });
    connect(nextMonthBtn_, &QToolButton::clicked, this,
            [this] { guarded([this] { grid_->nextMonth(); }); });
    connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);

    for (QWidget* w :
         {static_cast<QWidget*>(grid_), static_cast<QWidget*>(okBtn_), static_cast<QWidget*>(this)})
        w->installEventFilter(this);

    grid_->setFocus();
    setDate(today());
}

DateSerial DateSelectionWindow::date() const {
    return grid_->date();
}

void DateSelectionWindow::setDate(DateSerial d) {
    grid_->setDate(d);
}

QString DateSelectionWindow::format(std::string_view pattern) const {
    return toQString(formatDate(pattern, date(), locale_));
}

void DateSelectionWindow::centreOnScreen() {
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void DateSelectionWindow::dateChanged() {
    titleLabel_->setText(format("MMMM YYYY"));
    kwNumLabel_->setText(QString::number(weekOfYear(date())));
}

bool DateSelectionWindow::handleWindowKey(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = heldModifiers(e);
    if (mods == Qt::NoModifier) {
        if (e->key() == Qt::Key_PageUp) {
            guarded([this] { grid_->previousMonth(); });
            return true;
        }
        if (e->key() == Qt::Key_PageDown) {
            guarded([this] { grid_->nextMonth(); });
            return true;
        }
    } else if (mods == Qt::ControlModifier && e->key() == Qt::Key_C) {
        guarded([this] { copyToClipboard(format("dddddd")); });
    }
    return false;
}

bool DateSelectionWindow::handleGridKey(QKeyEvent* e) {
    if (heldModifiers(e) != Qt::NoModifier) return false;      // left to the grid
    if (e->key() == Qt::Key_5 || e->key() == Qt::Key_Clear) {  // Clear: Num Lock off
        if (e->modifiers() & Qt::KeypadModifier) guarded([this] { setDate(today()); });
        return false;
    }
    const int step = MonthGrid::arrowStep(e->key());
    if (step == 0) return false;
    guarded([this, step] {
        const std::int64_t target = std::int64_t{date()} + step;
        if (target < kMinSerial || target > kMaxSerial) throw DateError();
        setDate(static_cast<DateSerial>(target));
    });
    return true;
}

void DateSelectionWindow::afterFirstPaint() {
    okBtn_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, okBtn_));
}

bool DateSelectionWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == okBtn_ && firstPaintPending_) {
        firstPaintPending_ = false;
        QTimer::singleShot(0, this, [this] { guarded([this] { afterFirstPaint(); }); });
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    // A key not consumed by the focused child travels on to this window; it has been
    // handled at the child already.
    if (watched == this && focusWidget() != nullptr && focusWidget() != this) return false;
    auto* e = static_cast<QKeyEvent*>(event);
    if (handleWindowKey(e)) return true;
    if (watched == grid_ && handleGridKey(e)) return true;
    return false;
}

void DateSelectionWindow::keyPressEvent(QKeyEvent* e) {
    // This window has no cancel button: Escape does not close it.
    if (e->key() == Qt::Key_Escape && heldModifiers(e) == Qt::NoModifier) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

void DateSelectionWindow::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    // A raised bevel: light on the top and left, shadow on the bottom and right.
    qDrawShadeRect(&p, bevelRect(), palette(), false, 1, 0);
}

void DateSelectionWindow::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(QStringLiteral("Unbekannter Fehler"));
    }
}

void DateSelectionWindow::showError(const QString& message) {
    QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), message);
}

void DateSelectionWindow::copyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace tagweiser
