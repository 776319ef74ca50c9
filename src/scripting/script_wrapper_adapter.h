#pragma once

// The one adapter of the request wrappers, included only by the wrapper slices (script_wrappers_*.cpp). An entry
// names a facade operation, member or free function, whose last two parameters are its success and failure
// callbacks; the adapter derives the script method from it:
// - parameters: as the operation's, a 64-bit integer taken as a 32-bit one and widened with its sign, a list taken
//   from a script array as a new list (a nil array raises before anything is sent);
// - success callback: a script function called with the operation's results (records as themselves, so cached
//   ones are the live cache entries; a list as a new array of the same elements; a bool as a bool; nothing for a
//   success without a result); failure callback: a script function called with nothing;
// - each call keeps the two script callbacks in one record owned by the two facade callbacks; either may be nil,
//   and the request is sent and folded all the same.
// The shapes name the operations with one callback only, and WrapCallbacksAt those whose callbacks stand before
// further parameters. Lookup, Reading and Holding bind what is answered at once: a method, a read-only property
// and a read-write property over a facade value.
#include "api/script_fields_api.h"
#include "api/zev_http_wrapper.h"
#include "scripting/http_adapter.h"
#include "scripting/lua_binding.h"
#include "scripting/script_wrappers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zev::Client::Library::wrappers
{
/// HttpErrorAction.
using ErrorAction = std::function<void()>;

/// How the wrapper's script form differs from the rule.
enum class Shape
{
    Standard,
    NoErrorCallback, ///< the script passes only the success callback; the facade gets no failure callback
    SuccessOnly,     ///< the facade takes only a success callback, and so does the script
    NeverFails,      ///< the facade takes only a success callback; the script still passes both, the second unused
};

constexpr std::size_t FacadeCallbacks(Shape s)
{
    return s == Shape::SuccessOnly || s == Shape::NeverFails ? 1 : 2;
}
constexpr bool ScriptHasErrorCallback(Shape s)
{
    return s == Shape::Standard || s == Shape::NeverFails;
}

template <class P>
using ScriptParam = std::conditional_t<std::is_same_v<std::decay_t<P>, int64_t>, int32_t, std::decay_t<P>>;

template <class P> decltype(auto) ToFacade(ScriptParam<P>& value)
{
    if constexpr (std::is_same_v<std::decay_t<P>, int64_t>)
        return static_cast<int64_t>(value);
    else
        return (value);
}

template <class F> struct Callback;
template <class... R> struct Callback<std::function<void(R...)>>
{
    using Script = std::function<void(std::decay_t<R>...)>;
};

template <class S> struct CallRecord
{
    S onFinished;
    ErrorAction onError;
};

// The facade's two callbacks over one record: types of the record's alone, so that every operation with the same
// callback types shares their code.
template <class Record> struct FinishedForward
{
    std::shared_ptr<Record> record;
    template <class... R> void operator()(R&&... results) const
    {
        if (record->onFinished)
            record->onFinished(results...);
    }
};
template <class Record> struct ErrorForward
{
    std::shared_ptr<Record> record;
    void operator()() const
    {
        if (record->onError)
            record->onError();
    }
};

template <class Sig> struct Operation;
template <class... A> struct Operation<void (ZevHttpWrapper::*)(A...)>
{
    using Args = std::tuple<A...>;
    template <auto F, class... X> static void Call(ZevHttpWrapper& facade, X&&... x)
    {
        (facade.*F)(std::forward<X>(x)...);
    }
};
template <class... A> struct Operation<void (*)(ZevHttpWrapper&, A...)>
{
    using Args = std::tuple<A...>;
    template <auto F, class... X> static void Call(ZevHttpWrapper& facade, X&&... x)
    {
        F(facade, std::forward<X>(x)...);
    }
};

// The operation's parameters: I before the callbacks (at K), J after them.
template <auto F, Shape S, std::size_t K, class Args, std::size_t... I, std::size_t... J>
void BindWith(AdapterClass& cls, const char* name, std::index_sequence<I...>, std::index_sequence<J...>)
{
    constexpr std::size_t After = K + FacadeCallbacks(S);
    using Finished = std::decay_t<std::tuple_element_t<K, Args>>;
    using ScriptFinished = typename Callback<Finished>::Script;
    using Record = CallRecord<ScriptFinished>;
    using Lead = std::tuple<ScriptParam<std::tuple_element_t<I, Args>>...>;
    using Trail = std::tuple<ScriptParam<std::tuple_element_t<After + J, Args>>...>;

    auto send = [](HttpAdapter& self, ScriptFinished ok, ErrorAction error, Lead& lead, Trail& trail)
    {
        ZevHttpWrapper& facade = self.Facade();
        auto record = std::make_shared<Record>(Record{std::move(ok), std::move(error)});
        Finished finished = FinishedForward<Record>{record};
        if constexpr (FacadeCallbacks(S) == 2)
        {
            using Failed = std::decay_t<std::tuple_element_t<K + 1, Args>>;
            Failed failed;
            if constexpr (S == Shape::Standard)
                failed = ErrorForward<Record>{record};
            Operation<decltype(F)>::template Call<F>(
                facade, ToFacade<std::tuple_element_t<I, Args>>(std::get<I>(lead))..., std::move(finished),
                std::move(failed), ToFacade<std::tuple_element_t<After + J, Args>>(std::get<J>(trail))...);
        }
        else
            Operation<decltype(F)>::template Call<F>(
                facade, ToFacade<std::tuple_element_t<I, Args>>(std::get<I>(lead))..., std::move(finished),
                ToFacade<std::tuple_element_t<After + J, Args>>(std::get<J>(trail))...);
    };
    if constexpr (ScriptHasErrorCallback(S))
    {
        cls.template Callable<void, ScriptParam<std::tuple_element_t<I, Args>>..., ScriptFinished, ErrorAction,
                              ScriptParam<std::tuple_element_t<After + J, Args>>...>(
            name, [send](HttpAdapter& self, ScriptParam<std::tuple_element_t<I, Args>>... lead, ScriptFinished ok,
                         ErrorAction error, ScriptParam<std::tuple_element_t<After + J, Args>>... trail)
            {
                Lead before{lead...};
                Trail after{trail...};
                send(self, std::move(ok), std::move(error), before, after);
            });
    }
    else
    {
        cls.template Callable<void, ScriptParam<std::tuple_element_t<I, Args>>..., ScriptFinished,
                              ScriptParam<std::tuple_element_t<After + J, Args>>...>(
            name, [send](HttpAdapter& self, ScriptParam<std::tuple_element_t<I, Args>>... lead, ScriptFinished ok,
                         ScriptParam<std::tuple_element_t<After + J, Args>>... trail)
            {
                Lead before{lead...};
                Trail after{trail...};
                send(self, std::move(ok), ErrorAction(), before, after);
            });
    }
}

/// The adapter of one entry: `{"loadMain", &Wrap<&ZevHttpWrapper::ZevLoadMain>}`.
template <auto F, Shape S = Shape::Standard> void Wrap(AdapterClass& cls, const char* name)
{
    using Args = typename Operation<decltype(F)>::Args;
    constexpr std::size_t K = std::tuple_size_v<Args> - FacadeCallbacks(S);
    BindWith<F, S, K, Args>(cls, name, std::make_index_sequence<K>{}, std::index_sequence<>{});
}

/// An operation whose callbacks (two, or one in the shapes that take one) stand at K with further parameters
/// after them; the script's order is the operation's.
template <auto F, std::size_t K, Shape S = Shape::Standard> void WrapCallbacksAt(AdapterClass& cls, const char* name)
{
    using Args = typename Operation<decltype(F)>::Args;
    BindWith<F, S, K, Args>(cls, name, std::make_index_sequence<K>{},
                            std::make_index_sequence<std::tuple_size_v<Args> - K - FacadeCallbacks(S)>{});
}

template <class Sig> struct Query;
// A query's method, of the signature Result(parameters...), bound as it is.
template <class Sig> struct Bound;
template <class R, class... P> struct Bound<R(P...)>
{
    template <class M> static void Add(AdapterClass& cls, const char* name, M method)
    {
        cls.template Callable<R, P...>(name, std::move(method));
    }
};
template <class R, class... A> struct Query<R (ZevHttpWrapper::*)(A...) const>
{
    using Result = std::decay_t<R>;
    using Signature = Result(ScriptParam<A>...);
    template <auto F> static Result Call(ZevHttpWrapper& facade, ScriptParam<A>... a)
    {
        return (facade.*F)(ToFacade<A>(a)...);
    }
    template <auto F> static auto Method()
    {
        return [](HttpAdapter& self, ScriptParam<A>... a) { return Call<F>(self.Facade(), a...); };
    }
};
template <class R, class... A> struct Query<R (*)(const ZevHttpWrapper&, A...)>
{
    using Result = std::decay_t<R>;
    using Signature = Result(ScriptParam<A>...);
    template <auto F> static auto Method()
    {
        return [](HttpAdapter& self, ScriptParam<A>... a) -> Result { return F(self.Facade(), ToFacade<A>(a)...); };
    }
};

template <class R, class... A> struct Query<R (ZevHttpWrapper::*)(A...)>
{
    using Result = std::decay_t<R>;
    using Signature = Result(ScriptParam<A>...);
    template <auto F> static auto Method()
    {
        return [](HttpAdapter& self, ScriptParam<A>... a) -> Result { return (self.Facade().*F)(ToFacade<A>(a)...); };
    }
};
template <class R, class... A> struct Query<R (*)(ZevHttpWrapper&, A...)>
{
    using Result = std::decay_t<R>;
    using Signature = Result(ScriptParam<A>...);
    template <auto F> static auto Method()
    {
        return [](HttpAdapter& self, ScriptParam<A>... a) -> Result { return F(self.Facade(), ToFacade<A>(a)...); };
    }
};

/// An entry answered at once without callbacks or a request: the facade's result is the method's.
template <auto F> void Lookup(AdapterClass& cls, const char* name)
{
    using Q = Query<decltype(F)>;
    Bound<typename Q::Signature>::Add(cls, name, Q::template Method<F>());
}
/// A read-only property answered by a facade query without parameters.
template <auto F> void Reading(AdapterClass& cls, const char* name)
{
    using Result = typename Query<decltype(F)>::Result;
    cls.Getter(name, std::function<Result(HttpAdapter&)>(Query<decltype(F)>::template Method<F>()));
}

/// A read-write property over one of the facade's per-player fields; writing stores it and does nothing else.
template <auto M> void Holding(AdapterClass& cls, const char* name)
{
    using V = std::decay_t<decltype(std::declval<FacadePlayerFields&>().*M)>;
    cls.Property(name,
                 std::function<V(HttpAdapter&)>([](HttpAdapter& self) { return self.Facade().PlayerFields().*M; }),
                 std::function<void(HttpAdapter&, V)>([](HttpAdapter& self, V value)
                                                      { StoreMirroredValue(self.Facade(), M, std::move(value)); }));
}
} // namespace zev::Client::Library::wrappers
