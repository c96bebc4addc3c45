// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/system_look.hpp"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <QWindow>

#include "platform/colour_mode.hpp"

namespace tagweiser {
namespace {

// Gives each window its title bar as it is shown: dialogs and the year overview come
// and go.
class TitleBars : public QObject {
    Q_OBJECT

  public:
    explicit TitleBars(QObject* parent) : QObject(parent) {}
    bool dark = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow()) platform::setDarkTitleBar(w->windowHandle(), dark);
        }
        return false;
    }
};

void apply(bool dark, const QString& systemStyle, TitleBars* bars) {
    QApplication::setStyle(QStyleFactory::create(dark ? QStringLiteral("Fusion") : systemStyle));
    QApplication::setPalette(dark ? systemDarkPalette() : QApplication::style()->standardPalette());
    bars->dark = dark;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) platform::setDarkTitleBar(w->windowHandle(), dark);
}

}  // namespace

QPalette systemDarkPalette() {
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, QColor colour) {
        p.setColor(QPalette::All, role, colour);
    };
    set(QPalette::Window, QColor(0x20, 0x20, 0x20));
    set(QPalette::WindowText, Qt::white);
    set(QPalette::Base, QColor(0x2b, 0x2b, 0x2b));
    set(QPalette::AlternateBase, QColor(0x32, 0x32, 0x32));
    set(QPalette::Button, QColor(0x2d, 0x2d, 0x2d));
    set(QPalette::ButtonText, Qt::white);
    set(QPalette::Text, Qt::white);
    set(QPalette::BrightText, QColor(0xff, 0x70, 0x70));
    set(QPalette::Highlight, QColor(0x00, 0x78, 0xd4));
    set(QPalette::HighlightedText, Qt::white);
    set(QPalette::Light, QColor(0x3c, 0x3c, 0x3c));
    set(QPalette::Midlight, QColor(0x33, 0x33, 0x33));
    set(QPalette::Mid, QColor(0x26, 0x26, 0x26));
    set(QPalette::Dark, QColor(0x14, 0x14, 0x14));
    set(QPalette::Shadow, Qt::black);
    set(QPalette::ToolTipBase, QColor(0x2b, 0x2b, 0x2b));
    set(QPalette::ToolTipText, Qt::white);
    set(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    set(QPalette::Link, QColor(0x4c, 0xc2, 0xff));
    set(QPalette::LinkVisited, QColor(0xb4, 0xa0, 0xff));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x7a, 0x7a, 0x7a));
    return p;
}

void followSystemColourMode() {
    // KDE's own theme for Qt gives KDE's palette and follows its changes itself.
    const QString systemStyle = QApplication::style()->name();
    if (systemStyle.compare(QStringLiteral("breeze"), Qt::CaseInsensitive) == 0) return;
    const std::optional<bool> dark = platform::systemPrefersDark();
    if (!dark) return;  // the palette Qt has is the system's look
    auto* bars = new TitleBars(qApp);
    qApp->installEventFilter(bars);
    if (*dark) apply(true, systemStyle, bars);
    platform::watchColourMode(qApp,
                              [systemStyle, bars](bool now) { apply(now, systemStyle, bars); });
}

}  // namespace tagweiser

#include "system_look.moc"
