// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings_dialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/programs.hpp"
#include "platform/qt_text.hpp"
#include "platform/school_data.hpp"
#include "platform/setting_place.hpp"
#include "ui/state_box.hpp"

namespace tagweiser {
namespace {

constexpr int kPreviewWidth = 320;

// The letters of the copy pattern, as a small table under the field.
const char* const kPatternHelp =
    "<table cellspacing='0' cellpadding='1'>"
    "<tr><td><b>d</b>, <b>dd</b></td><td>Tag (5, 05)</td>"
    "<td>&nbsp;&nbsp;<b>m</b>, <b>mm</b></td><td>Monat (3, 03)</td></tr>"
    "<tr><td><b>ddd</b>, <b>dddd</b></td><td>Wochentag (Fr, Freitag)</td>"
    "<td>&nbsp;&nbsp;<b>mmm</b>, <b>mmmm</b></td><td>Monat (Mär, März)</td></tr>"
    "<tr><td><b>ddddd</b></td><td>kurzes Datum</td>"
    "<td>&nbsp;&nbsp;<b>yy</b>, <b>yyyy</b></td><td>Jahr (24, 2024)</td></tr>"
    "<tr><td><b>dddddd</b></td><td>langes Datum</td>"
    "<td>&nbsp;&nbsp;<b>\"Text\"</b></td><td>Text wie geschrieben</td></tr>"
    "</table>";

// A failed import or removal: the box the program shows for errors, with the reason.
void warn(QWidget* parent, const QString& message, const QString& reason) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, parent);
    box.setInformativeText(reason);
    box.exec();
}

}  // namespace

SettingsDialog::SettingsDialog(const UserSettings& current, LocaleData locale, DateSerial date,
                               QWidget* parent)
    : QDialog(parent), locale_(std::move(locale)), date_(date) {
    setWindowTitle(QStringLiteral("Einstellungen"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    pattern_ = new QLineEdit(current.pattern, this);
    pattern_->setPlaceholderText(QString::fromLatin1(kDefaultDateFormat));
    preview_ = new QLabel(this);
    preview_->setTextFormat(Qt::PlainText);
    preview_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long pattern's preview is cut with «…» (the whole text is its tooltip): the
    // dialog keeps its width, and OK stays on the screen.
    preview_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    preview_->setMinimumWidth(kPreviewWidth);
    auto* help = new QLabel(QString::fromUtf8(kPatternHelp), this);
    help->setTextFormat(Qt::RichText);

    state_ = new StateBox(this);
    state_->setArea(current.state);

    weekStart_ = new QComboBox(this);
    weekStart_->addItems({QStringLiteral("Sonntag"), QStringLiteral("Montag")});
    weekStart_->setCurrentIndex(current.mondayFirst ? 1 : 0);

    weekInIcon_ = new QCheckBox(QStringLiteral("Kalenderwoche im &Symbol zeigen"), this);
    weekInIcon_->setChecked(current.weekInTrayIcon);
    autostart_ = new QCheckBox(QStringLiteral("Beim &Anmelden starten"), this);
    autostart_->setChecked(current.autostart);
    tray_ = new QCheckBox(QStringLiteral("Im &Infobereich starten"), this);
    tray_->setChecked(current.autostartInTray);
    tray_->setEnabled(current.autostart);
    connect(autostart_, &QCheckBox::toggled, tray_, &QWidget::setEnabled);

    school_ = new QCheckBox(QStringLiteral("Schulferien &zeigen"), this);
    school_->setChecked(current.schoolHolidays);
    schoolType_ = new QComboBox(this);
    schoolType_->addItems(
        {QStringLiteral("allgemeinbildende Schulen"), QStringLiteral("berufliche Schulen")});
    schoolType_->setCurrentIndex(current.schoolType == SchoolType::Vocational ? 1 : 0);
    import_ = new QPushButton(QStringLiteral("Schulferien &einlesen…"), this);
    removeImport_ = new QPushButton(QStringLiteral("en&tfernen"), this);
    for (QPushButton* b : {import_, removeImport_}) b->setAutoDefault(false);
    connect(import_, &QPushButton::clicked, this, [this] {
        const QString file =
            QFileDialog::getOpenFileName(this, QStringLiteral("Schulferien einlesen"), QString(),
                                         QStringLiteral("iCalendar (*.ics);;Alle Dateien (*)"));
        if (!file.isEmpty()) importSchoolHolidays(file);
    });
    connect(removeImport_, &QPushButton::clicked, this, [this] {
        const std::optional<State> state = chosenState();
        if (!state) return;
        try {
            platform::removeSchoolImport(*state);
        } catch (const std::exception& e) {
            warn(this, QStringLiteral("Konnte die eingelesenen Schulferien nicht entfernen"),
                 QString::fromUtf8(e.what()));
        }
        showSchoolChoices();
        emit schoolHolidaysChanged();
    });
    connect(state_, &QComboBox::currentIndexChanged, this, &SettingsDialog::showSchoolChoices);
    connect(school_, &QCheckBox::toggled, this, &SettingsDialog::showSchoolChoices);
    showSchoolChoices();

    // The year's leave in days, halves allowed.
    const auto daysBox = [this](int halves) {
        auto* box = new QDoubleSpinBox(this);
        box->setRange(0, 366);
        box->setSingleStep(0.5);
        box->setDecimals(1);
        box->setLocale(QLocale(QLocale::German, QLocale::Germany));
        box->setValue(halves / 2.0);
        return box;
    };
    leaveDays_ = daysBox(current.leaveHalves);
    carried_ = daysBox(current.carriedHalves);
    carriedUntil_ =
        new QLineEdit(QString::fromStdString(dayOfYearText(current.carriedUntil)), this);
    carriedUntil_->setPlaceholderText(QStringLiteral("31.03."));
    carriedUntilBefore_ = current.carriedUntil;

    auto* form = new QFormLayout;
    auto* patternLabel = new QLabel(QStringLiteral("&Kopiermuster:"), this);
    patternLabel->setBuddy(pattern_);
    form->addRow(patternLabel, pattern_);
    auto* previewLabel = new QLabel(QStringLiteral("Vorschau:"), this);
    form->addRow(previewLabel, preview_);
    form->addRow(QString(), help);
    auto* stateLabel = new QLabel(QStringLiteral("&Bundesland/Kanton:"), this);
    stateLabel->setBuddy(state_);
    form->addRow(stateLabel, state_);
    form->addRow(QString(), school_);
    auto* schoolTypeLabel = new QLabel(QStringLiteral("Sch&ulart:"), this);
    schoolTypeLabel->setBuddy(schoolType_);
    form->addRow(schoolTypeLabel, schoolType_);
    auto* importRow = new QHBoxLayout;
    importRow->addWidget(import_);
    importRow->addWidget(removeImport_);
    importRow->addStretch(1);
    form->addRow(QString(), importRow);
    auto* leaveLabel = new QLabel(QStringLiteral("&Jahresurlaub (Tage):"), this);
    leaveLabel->setBuddy(leaveDays_);
    form->addRow(leaveLabel, leaveDays_);
    auto* carriedLabel = new QLabel(QStringLiteral("&Resturlaub (Tage):"), this);
    carriedLabel->setBuddy(carried_);
    form->addRow(carriedLabel, carried_);
    auto* untilLabel = new QLabel(QStringLiteral("Resturlaub verfällt a&m:"), this);
    untilLabel->setBuddy(carriedUntil_);
    form->addRow(untilLabel, carriedUntil_);
    auto* weekStartLabel = new QLabel(QStringLiteral("&Woche beginnt am:"), this);
    weekStartLabel->setBuddy(weekStart_);
    form->addRow(weekStartLabel, weekStart_);
    form->addRow(QString(), weekInIcon_);
    form->addRow(QString(), autostart_);
    form->addRow(QString(), tray_);
    // The portable mode: the settings stay in the program's folder, and the autostart
    // starts the program from there.
    if (const std::string ini = platform::portableSettingFile(); !ini.empty()) {
        auto* portable = new QLabel(
            QStringLiteral("Tragbar: Die Einstellungen stehen in „%1“; der Autostart startet „%2“.")
                .arg(toQString(ini), toQString(platform::frontProgramPath())),
            this);
        portable->setTextFormat(Qt::PlainText);
        portable->setWordWrap(true);
        portable->setMaximumWidth(kPreviewWidth + 80);
        form->addRow(QString(), portable);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Screen readers hear what each field is for.
    pattern_->setAccessibleName(QStringLiteral("Kopiermuster"));
    preview_->setAccessibleName(QStringLiteral("Vorschau"));
    state_->setAccessibleName(QStringLiteral("Bundesland/Kanton"));
    state_->lineEdit()->setAccessibleName(QStringLiteral("Bundesland/Kanton"));
    weekStart_->setAccessibleName(QStringLiteral("Woche beginnt am"));
    schoolType_->setAccessibleName(QStringLiteral("Schulart"));
    leaveDays_->setAccessibleName(QStringLiteral("Jahresurlaub in Tagen"));
    carried_->setAccessibleName(QStringLiteral("Resturlaub in Tagen"));
    carriedUntil_->setAccessibleName(QStringLiteral("Resturlaub verfällt am"));
    removeImport_->setAccessibleName(QStringLiteral("Eingelesene Schulferien entfernen"));

    connect(pattern_, &QLineEdit::textChanged, this, &SettingsDialog::showPreview);
    showPreview();
    pattern_->setFocus();
}

void SettingsDialog::showPreview() {
    const QString full = toQString(formatDate(toStdString(settings().pattern), date_, locale_));
    const QString shown = preview_->fontMetrics().elidedText(
        full, Qt::ElideRight, std::max(preview_->width(), kPreviewWidth));
    preview_->setText(shown);
    preview_->setToolTip(shown == full ? QString() : full);
}

UserSettings SettingsDialog::settings() const {
    UserSettings s;
    // An empty field stands for the default, as an empty value does in the file.
    s.pattern =
        pattern_->text().isEmpty() ? QString::fromLatin1(kDefaultDateFormat) : pattern_->text();
    s.state = state_->area();
    s.weekInTrayIcon = weekInIcon_->isChecked();
    s.mondayFirst = weekStart_->currentIndex() == 1;
    s.autostart = autostart_->isChecked();
    s.autostartInTray = tray_->isChecked();
    s.schoolHolidays = school_->isChecked();
    s.schoolType = schoolType_->currentIndex() == 1 ? SchoolType::Vocational : SchoolType::General;
    s.leaveHalves = static_cast<int>(std::lround(leaveDays_->value() * 2));
    s.carriedHalves = static_cast<int>(std::lround(carried_->value() * 2));
    s.carriedUntil =
        dayOfYearOf(carriedUntil_->text().trimmed().toStdString()).value_or(carriedUntilBefore_);
    return s;
}

std::optional<State> SettingsDialog::chosenState() const {
    const std::optional<Area> area = areaFromCode(toStdString(state_->currentData().toString()));
    return area ? area->state() : std::nullopt;
}

void SettingsDialog::showSchoolChoices() {
    const std::optional<State> state = chosenState();
    // Only Mecklenburg-Vorpommern's vocational schools have holidays of their own.
    schoolType_->setEnabled(school_->isChecked() && state && state->country() == kGermany &&
                            code(*state) == "MV");
    import_->setEnabled(state.has_value());
    removeImport_->setEnabled(state && platform::hasSchoolImport(*state));
    const QString where = state ? toQString(name(*state)) : QString();
    import_->setToolTip(state ? QStringLiteral("Schulferien für %1 aus einer iCalendar-Datei "
                                               "(.ics) einlesen")
                                    .arg(where)
                              : QStringLiteral("Zuerst ein Bundesland oder einen Kanton wählen"));
    removeImport_->setToolTip(state ? QStringLiteral("Die eingelesenen Schulferien für %1 "
                                                     "entfernen")
                                          .arg(where)
                                    : QString());
}

void SettingsDialog::importSchoolHolidays(const QString& file) {
    const std::optional<State> state = chosenState();
    if (!state) return;
    try {
        const platform::SchoolImport taken =
            platform::importSchoolHolidays(file.toStdString(), *state);
        QMessageBox::information(this, QStringLiteral("Schulferien eingelesen"),
                                 toQString(platform::importedText(taken, *state)));
    } catch (const std::exception& e) {
        warn(this, QStringLiteral("Konnte die Schulferien nicht einlesen"),
             QString::fromUtf8(e.what()));
        return;
    }
    showSchoolChoices();
    emit schoolHolidaysChanged();
}

void SettingsDialog::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            raise();
            activateWindow();
        });
}

}  // namespace tagweiser
