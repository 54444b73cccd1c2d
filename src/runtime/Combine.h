#pragma once

// Operators over several streams.

#include "runtime/Observable.h"

namespace Tovrik {
namespace Detail {

template <class T>
std::vector<Source> Untyped(const std::vector<Observable<T>>& streams)
{
    std::vector<Source> sources;
    sources.reserve(streams.size());
    for (const auto& stream : streams)
        sources.push_back(stream.Untyped());
    return sources;
}

template <class T>
Observable<std::vector<T>> AsLists(Source boxedValues)
{
    return Observable<std::vector<Boxed>>(std::move(boxedValues)).Select([](const std::vector<Boxed>& boxed) {
        std::vector<T> values;
        values.reserve(boxed.size());
        for (const auto& value : boxed)
            values.push_back(As<T>(value.get()));
        return values;
    });
}

} // namespace Detail

template <class T>
Observable<T> Merge(const std::vector<Observable<T>>& streams)
{
    return Observable<T>(Detail::Merge(Detail::Untyped(streams)));
}

template <class T>
Observable<T> Concat(const std::vector<Observable<T>>& streams)
{
    return Observable<T>(Detail::Concat(Detail::Untyped(streams)));
}

/// Signals each value of each stream, whatever its type.
template <class... Ts>
Observable<Unit> WhenAny(const Observable<Ts>&... streams)
{
    return Observable<Unit>(Detail::Merge({streams.AsUnit().Untyped()...}));
}

/// Once every stream has a value, emits `combine(latest values...)` at each value of any of them.
template <class Function, class... Ts>
auto CombineLatest(Function combine, const Observable<Ts>&... streams)
{
    using Values = std::vector<Detail::Boxed>;
    const Observable<Values> latest(Detail::CombineLatest({streams.Untyped()...}, {Detail::Box<Ts>...}));
    return latest.Select([combine = std::move(combine)](const Values& values) mutable {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>)
        {
            return combine(Detail::As<Ts>(values[Index].get())...);
        }
        (std::index_sequence_for<Ts...>());
    });
}

template <class T>
Observable<std::vector<T>> CombineLatest(const std::vector<Observable<T>>& streams)
{
    return Detail::AsLists<T>(Detail::CombineLatest(
        Detail::Untyped(streams), std::vector<Detail::Boxer>(streams.size(), Detail::Box<T>)));
}

/// When every stream has completed, emits their last values (if each had one) and completes.
template <class T>
Observable<std::vector<T>> WhenAll(const std::vector<Observable<T>>& streams)
{
    return Detail::AsLists<T>(Detail::WhenAll(Detail::Untyped(streams),
                                              std::vector<Detail::Boxer>(streams.size(), Detail::Box<T>)));
}

/// Signals once when every stream has completed, with or without a value.
inline Observable<Unit> WhenAll(const std::vector<Observable<Unit>>& streams)
{
    return Observable<std::vector<Detail::Boxed>>(Detail::WhenAll(Detail::Untyped(streams), {})).AsUnit();
}

} // namespace Tovrik
