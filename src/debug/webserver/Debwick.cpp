/*
 * Turns the route declarations of a class into the flat descriptors that a route handler hands
 * out, and owns the server's two shared objects. ClassRouteHandler works out the class-wide prefix
 * and thread once, RouteDescriptor::FromMethod applies them to each method, and
 * ValueDescriptor::FromParameter converts each parameter. All of this happens in the constructor,
 * so a bad declaration fails there and not when the descriptors are asked for.
 */
#include "debug/webserver/Debwick.h"

#include "runtime/Format.h"

#include <stdexcept>

namespace Tovrik {

ValueDescriptor ValueDescriptor::FromParameter(const RouteParameter& parameter)
{
    // An empty ValueType marks a C++ type that Parameter could not map to a value kind. The
    // exception passes through FromMethod and stops the whole handler from being built.
    if (parameter.ValueType.empty())
        throw std::invalid_argument(
            Format("Invalid parameter in route. All parameters must be values. [{0}]", parameter.TypeName));
    ValueDescriptor descriptor{.Name = parameter.Name,
                               .Type = parameter.ValueType,
                               .Values = parameter.EnumValues,
                               .Description = parameter.Description,
                               .Optional = parameter.IsOptional,
                               .DefaultValue = parameter.DefaultValue.value_or(""),
                               .ActualType = parameter.ActualType};
    // An enum without a default takes its first value, so values "Low" and "High" give "Low".
    // Optional stays as declared, so such a parameter can have a default and still be required.
    if (descriptor.Type == "enum" && descriptor.DefaultValue.empty() && !descriptor.Values.empty())
        descriptor.DefaultValue = descriptor.Values.front();
    return descriptor;
}

RouteDescriptor RouteDescriptor::FromMethod(const RouteMethod& method, const std::string& root,
                                            bool mainThreadDefault)
{
    // The two parts are joined as they are, so the method's route must bring its own slash: "/api"
    // and "/frameline" give "/api/frameline".
    RouteDescriptor descriptor{.Path = root + method.Route.Route,
                               .Description = method.Description,
                               .Verb = method.Route.Verb,
                               .ReturnType = method.ReturnType,
                               .Hidden = method.Hidden,
                               .IsMainThreadDefault = method.IsMainThread.value_or(mainThreadDefault),
                               .Method = method.Name};
    for (const RouteParameter& parameter : method.Parameters)
        descriptor.QueryParams.push_back(ValueDescriptor::FromParameter(parameter));
    return descriptor;
}

ClassRouteHandler::ClassRouteHandler(std::shared_ptr<void> context, const RouteClass& routes)
    : m_context(std::move(context))
{
    // A class without a route adds no prefix, and one that names no thread puts its methods on the
    // main thread unless they choose otherwise.
    const std::string root = routes.Route ? routes.Route->Route : std::string();
    const bool mainThread = routes.IsMainThread.value_or(true);
    for (const RouteMethod& method : routes.Methods)
        m_routes.push_back(RouteDescriptor::FromMethod(method, root, mainThread));
}

std::vector<std::shared_ptr<IRouteHandler>>& DebwickServer::RouteHandlers()
{
    // Built on the first call, so other static objects can use the list without depending on
    // initialization order across files.
    static std::vector<std::shared_ptr<IRouteHandler>> handlers;
    return handlers;
}

MainThreadDispatcher& DebwickServer::Dispatcher()
{
    static MainThreadDispatcher dispatcher;
    return dispatcher;
}

} // namespace Tovrik
