#pragma once

#include "engine/qt/Items.h"

#include <QtCore/QObject>
#include <QtQml/QQmlParserStatus>

class QQmlComponent;

namespace Tovrik {

/// `Behaviour { type: "Name" }`: attaches the component registered under that name to the enclosing item.
/// The properties declared on it are that component's settings.
class Behaviour : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString type MEMBER Type)
    Q_PROPERTY(bool enabled MEMBER Enabled)

public:
    static std::vector<Behaviour*> On(const QQuickItem* item);

    void classBegin() override {}
    void componentComplete() override;

    QString Type;
    bool Enabled = true;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
ComponentFactory FindComponentFactory(const std::string& name);
const Detail::WidgetType* FindWidgetType(const QQuickItem* item);

/// Starts Qt and the QML engine. They cannot be restarted, so only the first call of a process counts.
void StartQt(bool headless);
/// Sends Qt's warnings to the engine log.
void CaptureQtMessages();
/// Delivers the messages that other threads have written.
void FlushEngineLog();
void RegisterTheme();

/// The resource path of the file in which `object` is declared.
std::string TemplatePathOf(const QObject* object);
/// The template for a `Component { }` inside another template.
Template TemplateOf(QQmlComponent* component);

} // namespace Tovrik
