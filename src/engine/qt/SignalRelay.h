#pragma once

#include <QtCore/QObject>

#include <functional>

namespace Tovrik {

/// Calls a function at a signal that is known only by its name, such as one that a QML type documents and
/// whose C++ class Qt keeps to itself: `QObject::connect(sender, SIGNAL(name()), relay, SLOT(Fire()))`.
class SignalRelay final : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject& parent, std::function<void()> action) : QObject(&parent), action(std::move(action))
    {}

public slots:
    void Fire() { action(); }

private:
    std::function<void()> action;
};

} // namespace Tovrik
