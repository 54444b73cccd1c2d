#pragma once

#include <QtQml/QQmlParserStatus>
#include <QtQuick/QQuickItem>

namespace Tovrik {

/// `ContentSlot { owner: frame }`, inside the item to which a kit type sends its children. Behaviours and
/// animations written in the kit type land there too; this hands them back to the item they were written in.
class ContentSlot : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem* owner MEMBER owner)

public:
    void classBegin() override {}
    void componentComplete() override;

private:
    QQuickItem* owner = nullptr;
};

} // namespace Tovrik
