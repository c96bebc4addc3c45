// SPDX-License-Identifier: GPL-3.0-or-later
// An icon with a tooltip in the desktop's notification area, shown while active.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QMenu;

namespace tagweiser {

// What the desktop reports about the mouse on the icon: the releases and the double
// click; presses, moves and the middle button are not reported.
enum class TrayNotification {
    LeftUp,
    LeftDoubleClick,
    RightUp,
};

class TrayIcon;

// The desktop side: add, change and remove the one icon.  Each call answers success.
class TrayBackend {
  public:
    virtual ~TrayBackend() = default;
    virtual bool add(const QIcon& icon, const QString& toolTip) = 0;
    virtual bool modify(const QIcon& icon, const QString& toolTip) = 0;
    virtual bool remove() = 0;
    // The icon's menu, shown by the desktop on a right click: exported to panels that
    // ask for it (StatusNotifierItem's dbusmenu), popped up by Qt on XEmbed trays.
    virtual void setMenu(QMenu* menu) = 0;
    // The component that receives the notifications; set once by TrayIcon.
    void attach(TrayIcon* sink) { sink_ = sink; }

  protected:
    void report(TrayNotification n);

  private:
    TrayIcon* sink_ = nullptr;
};

class TrayIcon : public QObject {
    Q_OBJECT
  public:
    static constexpr int kMaxToolTipLength = 62;

    // Without a backend the real desktop's notification area is used.
    explicit TrayIcon(std::unique_ptr<TrayBackend> backend = nullptr, QObject* parent = nullptr);
    ~TrayIcon() override;

    bool isActive() const { return active_; }
    // Shows or removes the icon.  Answers whether the desktop did so; when adding
    // fails the icon stays inactive.  Setting the current value does nothing.
    bool setActive(bool active);

    void setIcon(const QIcon& icon);
    QString toolTip() const { return toolTip_; }
    // Texts longer than kMaxToolTipLength characters (code points) are cut.
    void setToolTip(const QString& text);

    // The menu the desktop shows on a right click; it stays the caller's.
    void setMenu(QMenu* menu);
    QMenu* menu() const;

    // Turns a desktop notification into the signals below.
    void notify(TrayNotification n);

  signals:
    void clicked();  // left button released

  private:
    bool modify();

    std::unique_ptr<TrayBackend> backend_;
    QIcon icon_;
    QString toolTip_;
    QPointer<QMenu> menu_;
    bool active_ = false;
};

// Cuts text to its first maxChars code points, never inside a surrogate pair.
QString truncateToCodePoints(const QString& text, int maxChars);

// The real notification area through QSystemTrayIcon.
std::unique_ptr<TrayBackend> makeSystemTrayBackend();

}  // namespace tagweiser
