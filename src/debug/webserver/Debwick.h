#pragma once

#include "core/EnumNames.h"
#include "engine/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Tovrik {

/// The raw HTTP request, for a route that wants all of it. Nothing in the game serves one yet.
struct DebwickRequest {
    std::string Verb;
    std::string Path;
    std::string Body;
};

/// A route's path and verb: on a class the prefix of all its routes (no verb), on a method its own.
struct RouteAttribute {
    std::string Route;
    std::string Verb;
};
inline RouteAttribute GetAttribute(std::string route)
{
    return {std::move(route), "GET"};
}
inline RouteAttribute PutAttribute(std::string route)
{
    return {std::move(route), "PUT"};
}
inline RouteAttribute DeleteAttribute(std::string route)
{
    return {std::move(route), "DELETE"};
}

/// A parameter of a route method, as the method declares it.
struct RouteParameter {
    std::string Name;
    std::type_index ActualType = typeid(void);
    std::string TypeName;
    /// "enum", "long", "double", "boolean", "string" or "request"; empty for a type that is no value.
    std::string ValueType;
    std::vector<std::string> EnumValues;
    std::optional<std::string> DefaultValue;
    bool IsOptional = false;
    std::string Description;
};

namespace Detail {

template <class T>
struct IsOptional : std::false_type {
    using Inner = T;
};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Inner = T;
};

} // namespace Detail

/// Describes a parameter of type `T`; a `std::optional` is looked through and makes it optional.
template <class T>
RouteParameter Parameter(std::string name, std::string description = {},
                         std::optional<std::string> defaultValue = std::nullopt)
{
    using Value = typename Detail::IsOptional<T>::Inner;
    const bool isOptional = Detail::IsOptional<T>::value || defaultValue.has_value();
    RouteParameter parameter{.Name = std::move(name),
                             .ActualType = typeid(Value),
                             .TypeName = Detail::ClassName(typeid(Value)),
                             .DefaultValue = std::move(defaultValue),
                             .IsOptional = isOptional,
                             .Description = std::move(description)};
    if constexpr (std::is_enum_v<Value>) {
        parameter.ValueType = "enum";
        for (const auto& [member, memberName] : EnumNames(Value{}))
            parameter.EnumValues.emplace_back(memberName);
    } else if constexpr (std::is_same_v<Value, bool>)
        parameter.ValueType = "boolean";
    else if constexpr (std::is_integral_v<Value>)
        parameter.ValueType = "long";
    else if constexpr (std::is_floating_point_v<Value>)
        parameter.ValueType = "double";
    else if constexpr (std::is_same_v<Value, std::string>)
        parameter.ValueType = "string";
    else if constexpr (std::is_same_v<Value, DebwickRequest>)
        parameter.ValueType = "request";
    return parameter;
}

/// What a route method gives back: "void", "string" for a text or any plain value, "object" otherwise.
template <class T>
std::string ReturnTypeOf()
{
    if constexpr (std::is_void_v<T>)
        return "void";
    else if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return "string";
    else
        return "object";
}

/// One route method as its class declares it.
struct RouteMethod {
    std::string Name;
    RouteAttribute Route;
    std::string ReturnType;
    std::string Description;
    bool Hidden = false;
    /// The method's own choice; none takes the class's.
    std::optional<bool> IsMainThread;
    std::vector<RouteParameter> Parameters;
};

/// A class of routes: its prefix, its default thread and its methods in declaration order.
struct RouteClass {
    std::optional<RouteAttribute> Route;
    std::optional<bool> IsMainThread;
    std::vector<RouteMethod> Methods;
};

struct ValueDescriptor {
    std::string Name;
    std::string Type;
    std::vector<std::string> Values;
    std::string Description;
    bool Optional = false;
    std::string DefaultValue;
    std::type_index ActualType = typeid(void);

    /// Throws `std::invalid_argument` for a parameter that is no value.
    static ValueDescriptor FromParameter(const RouteParameter& parameter);
};

struct RouteDescriptor {
    std::string Path;
    std::string Description;
    std::string Verb;
    std::string ReturnType;
    bool Hidden = false;
    bool IsMainThreadDefault = true;
    std::vector<ValueDescriptor> QueryParams;
    std::string Method;

    static RouteDescriptor FromMethod(const RouteMethod& method, const std::string& root,
                                      bool mainThreadDefault);
};

class IRouteHandler {
public:
    virtual ~IRouteHandler() = default;
    virtual std::vector<RouteDescriptor> GetRouteDescriptors() const = 0;
};

/// The routes of one object, described from its class's declarations.
class ClassRouteHandler : public IRouteHandler {
public:
    ClassRouteHandler(std::shared_ptr<void> context, const RouteClass& routes);
    std::vector<RouteDescriptor> GetRouteDescriptors() const override { return m_routes; }

private:
    std::shared_ptr<void> m_context;
    std::vector<RouteDescriptor> m_routes;
};

/// The queue through which routes marked for the main thread would run there.
class MainThreadDispatcher {
private:
    struct DispatchedAction {
        std::function<void()> Action;
    };
    struct DispatchedResult {
        std::string Result;
    };

    std::mutex m_lock;
    std::vector<DispatchedResult> m_results;
    std::vector<DispatchedAction> m_actions;
};

/// The debug web server. Its routes are declared, and nothing starts it.
struct DebwickServer {
    static constexpr std::int64_t TIME_OUT_MS = 5000;
    static constexpr std::int64_t SLEEP_TIME_MS = 16;
    static constexpr int HTTP_PORT = 4649;

    static std::vector<std::shared_ptr<IRouteHandler>>& RouteHandlers();
    static MainThreadDispatcher& Dispatcher();
};

/// The server's scene component; it does nothing yet.
class DebwickBehaviour final : public Component {};

} // namespace Tovrik
