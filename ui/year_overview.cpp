// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/year_overview.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLibrary>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

#include "platform/clock.hpp"
#include "platform/window_system.hpp"
#include "print/print_module.hpp"
#include "ui/guarded.hpp"
#include "ui/icons.hpp"
#include "ui/keys.hpp"
#include "ui/year_legend.hpp"
#include "ui/year_print.hpp"

namespace tagweiser {
YearOverview::YearOverview(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Jahresübersicht"));
    setWindowIcon(programIcon());

    previous_ = new QPushButton(QIcon(arrowGlyph(true)), QString(), this);
    previous_->setAccessibleName(QStringLiteral("Vorheriges Jahr"));
    next_ = new QPushButton(QIcon(arrowGlyph(false)), QString(), this);
    next_->setAccessibleName(QStringLiteral("Nächstes Jahr"));
    title_ = new QLabel(this);
    QFont big = title_->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title_->setFont(big);
    print_ = new QPushButton(QStringLiteral("&Drucken…"), this);
    pdf_ = new QPushButton(QStringLiteral("Als &PDF speichern…"), this);
    const QString module = printModulePath();
    print_->setVisible(QFileInfo::exists(module) ||
                       QFileInfo::exists(module + QStringLiteral(".so")) ||
                       QFileInfo::exists(module + QStringLiteral(".dll")));
    for (QPushButton* b : {previous_, next_, print_, pdf_}) b->setAutoDefault(false);
    connect(previous_, &QPushButton::clicked, this, [this] { guarded([this] { stepYear(-1); }); });
    connect(next_, &QPushButton::clicked, this, [this] { guarded([this] { stepYear(1); }); });
    connect(pdf_, &QPushButton::clicked, this, [this] { guarded([this] { askPdf(); }); });
    connect(print_, &QPushButton::clicked, this, [this] { guarded([this] { printPage(); }); });

    auto* top = new QHBoxLayout;
    top->addWidget(previous_);
    top->addWidget(title_, 1, Qt::AlignCenter);
    top->addWidget(next_);
    top->addSpacing(24);
    top->addWidget(print_);
    top->addWidget(pdf_);
    auto* grid = new QGridLayout;
    for (int m = 1; m <= 12; ++m) {
        auto* view = new YearMonthView(plan_, m, this);
        months_[static_cast<std::size_t>(m - 1)] = view;
        grid->addWidget(view, (m - 1) / 4, (m - 1) % 4);
        connect(view, &YearMonthView::dayActivated, this, &YearOverview::daySelected);
    }
    legend_ = new YearLegend(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(legend_);
    layout->addLayout(grid, 1);
}

QString YearOverview::printModulePath() {
    if (const QByteArray path = qgetenv("TAGWEISER_PRINT_MODULE"); !path.isEmpty())
        return QString::fromLocal8Bit(path);
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tagweiser-print");
}

YearLook YearOverview::look() const {
    YearLook l;
    l.colours = ColourScheme::from(palette());
    l.today = today_;
    l.selected = selected_;
    l.fontPixels = std::max(11, fontInfo().pixelSize());
    l.schoolHolidays = plan_ && drawsSchoolHolidays(*plan_);
    return l;
}

std::shared_ptr<const YearPlan> YearOverview::planOf(int year, std::optional<Area> state) const {
    return std::make_shared<YearPlan>(
        year, state, Layers(Layer::Bridges).with(Layer::SchoolHolidays), school_.get());
}

void YearOverview::showYear(int year, std::optional<Area> state, DateSerial today,
                            DateSerial selected, std::shared_ptr<const SchoolHolidays> school) {
    school_ = std::move(school);
    plan_ = planOf(year, state);
    today_ = today;
    selected_ = selected;
    refresh();
}

void YearOverview::open(int year, std::optional<Area> state, DateSerial today, DateSerial selected,
                        std::shared_ptr<const SchoolHolidays> school) {
    showYear(year, state, today, selected, std::move(school));
    // Maximised, the window system sizes it to the screen's area with its frame.
    showMaximized();
    raise();
    activateWindow();
}

QString YearOverview::title() const {
    return yearTitle(plan_->year(), plan_->area());
}

void YearOverview::refresh() {
    title_->setText(title());
    setWindowTitle(QStringLiteral("Jahresübersicht — ") + title());
    const YearLook l = look();
    for (YearMonthView* m : months_) {
        m->setPlan(plan_);
        m->setLook(l);
        m->setAccessibleName(m->monthName() + QStringLiteral(" ") + QString::number(plan_->year()));
    }
    legend_->setLook(l);
}

void YearOverview::guarded(const std::function<void()>& handler) {
    runGuarded(handler, [this](const QString& message) { emit failed(message, QString()); });
}

void YearOverview::stepYear(int years) {
    const int year = plan_->year() + years;
    if (year < kMinYear || year > kMaxYear) return;
    plan_ = planOf(year, plan_->area());
    refresh();
}

void YearOverview::keyPressEvent(QKeyEvent* e) {
    if (heldModifiers(e) == Qt::NoModifier) {
        switch (e->key()) {
            case Qt::Key_PageUp:
                guarded([this] { stepYear(-1); });
                return;
            case Qt::Key_PageDown:
                guarded([this] { stepYear(1); });
                return;
            case Qt::Key_Escape:
                close();
                return;
            default:
                break;
        }
    }
    QWidget::keyPressEvent(e);
}

void YearOverview::changeEvent(QEvent* e) {
    if (e->type() == QEvent::PaletteChange) refresh();
    QWidget::changeEvent(e);
}

QString YearOverview::savePdf(const QString& path) const {
    YearLook l = look();
    l.colours = ColourScheme::paper();
    return writeYearPdf(path, *plan_, l);
}

void YearOverview::askPdf() {
    const QString suggested = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                              QStringLiteral("/Jahr-%1.pdf").arg(plan_->year());
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Als PDF speichern"),
                                                      suggested, QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    if (const QString reason = savePdf(path); !reason.isEmpty())
        emit failed(QStringLiteral("Konnte „%1“ nicht speichern").arg(path), reason);
}

void YearOverview::printPage() {
    QLibrary module(printModulePath());
    const auto print = reinterpret_cast<PrintFunction>(module.resolve(kPrintFunctionName));
    if (print == nullptr) {
        emit failed(QStringLiteral("Drucken ist nicht möglich"), module.errorString());
        return;
    }
    struct Page {
        const YearPlan* plan;
        YearLook look;
    } page{plan_.get(), look()};
    page.look.colours = ColourScheme::paper();
    // A test names a file to print into: Qt's own dialog shows it as the printer, a
    // system's dialog that serves only its printers is not asked.
    const QByteArray file = qgetenv("TAGWEISER_PRINT_TO_FILE");
    const bool ask = file.isEmpty() || platform::printDialogTakesFiles();
    print(
        this,
        [](QPagedPaintDevice* device, void* context) {
            const auto* p = static_cast<const Page*>(context);
            paintYearPage(*device, *p->plan, p->look);
        },
        &page, file.isEmpty() ? nullptr : file.constData(), ask ? 1 : 0);
}

}  // namespace tagweiser
