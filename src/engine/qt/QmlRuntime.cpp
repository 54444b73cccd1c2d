#include "engine/qt/QmlRuntime.h"

#include "engine/Folders.h"
#include "engine/qt/ContentSlot.h"
#include "engine/qt/Items.h"
#include "engine/qt/Stage.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlEngine>

#ifdef __SANITIZE_ADDRESS__
// The QML engine lives as long as the process and holds its objects in memory that the leak checker does not
// scan, so all that it still owns would be reported as lost. Our own allocations stay checked.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6Qml.so\nleak:libQt6Core.so\nleak:libQt6Quick.so\nleak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// This C library takes a thread's blocks of dynamic thread-local storage from malloc, where the sanitizer
// expects a header of its own before them. When a block happens to start 16 bytes into a page, the sanitizer
// reads the allocator's chunk header as that header, and the leak checker then scans from an address near
// zero and crashes at exit. Every thread's static thread-local storage is still scanned without it.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

namespace Tovrik {
namespace {

QQmlEngine* engine = nullptr;

std::unordered_map<std::string, ComponentFactory>& ComponentFactories()
{
    static std::unordered_map<std::string, ComponentFactory> factories;
    return factories;
}

std::unordered_map<const char*, Detail::WidgetType>& WidgetTypes()
{
    // Keyed by the address of the class name, which QML's copies of a meta-object share with the original.
    static std::unordered_map<const char*, Detail::WidgetType> factories;
    return factories;
}

void RegisterKit()
{
    const QDir kit(ToQt((Folders::Resources() / "Kit").string()));
    for (const QFileInfo& file : kit.entryInfoList({"*.qml"}, QDir::Files)) {
        const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
        QFile text(file.absoluteFilePath());
        if (text.open(QFile::ReadOnly) && text.readLine().startsWith("pragma Singleton"))
            qmlRegisterSingletonType(url, QML_MODULE, 1, 0, qPrintable(file.baseName()));
        else
            qmlRegisterType(url, QML_MODULE, 1, 0, qPrintable(file.baseName()));
    }
}

} // namespace

std::vector<Behaviour*> Behaviour::On(const QQuickItem* item)
{
    std::vector<Behaviour*> behaviours;
    for (QObject* child : item->children())
        if (auto* behaviour = qobject_cast<Behaviour*>(child))
            behaviours.push_back(behaviour);
    return behaviours;
}

void Behaviour::componentComplete()
{
    Stage::Current().NoteBehaviour(this);
}

void Detail::RegisterComponent(std::string name, ComponentFactory create)
{
    ComponentFactories()[std::move(name)] = create;
}

void Detail::RegisterWidget(const QMetaObject& itemType, WidgetType widget)
{
    WidgetTypes()[itemType.className()] = widget;
}

ComponentFactory FindComponentFactory(const std::string& name)
{
    const auto found = ComponentFactories().find(name);
    return found == ComponentFactories().end() ? nullptr : found->second;
}

const Detail::WidgetType* FindWidgetType(const QQuickItem* item)
{
    for (const QMetaObject* type = item->metaObject(); type; type = type->superClass())
        if (const auto found = WidgetTypes().find(type->className()); found != WidgetTypes().end())
            return &found->second;
    return nullptr;
}

void StartQt(bool headless)
{
    if (engine)
        return;

    // The basic loop draws on the main thread, between frames of the game.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt's cache of compiled QML would be written outside the data folder.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    CaptureQtMessages();
    if (!QCoreApplication::instance()) {
        static int count = 1;
        static char name[] = "tovrik";
        static char* arguments[] = {name, nullptr};
        QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
        // It lives as long as the process.
        [[maybe_unused]] static const QGuiApplication* application = new QGuiApplication(count, arguments);
        // Lets the desktop match the window to tovrik.desktop and its icon.
        QGuiApplication::setDesktopFileName("tovrik");
    }
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Qt adopts the user's C locale, under which the C library would read "1.5" as 1.
    std::setlocale(LC_NUMERIC, "C");

    engine = new QQmlEngine;
    qmlRegisterType<Behaviour>(QML_MODULE, 1, 0, "Behaviour");
    qmlRegisterType<ContentSlot>(QML_MODULE, 1, 0, "ContentSlot");
    RegisterTheme();
    RegisterWidgets();
    RegisterKit();
}

QQmlEngine& TemplateEngine()
{
    if (!engine)
        throw SceneError("No application is running");
    return *engine;
}

} // namespace Tovrik
