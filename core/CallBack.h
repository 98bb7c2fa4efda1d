#pragma once
// Listener values of the event hub: one method of one object (or a plain function), invoked
// with 0 to 5 payload arguments. A value is small and copyable: the target, a thunk that knows
// the method's class and signature, and the method pointer's bytes. No allocation per value.
//
// Two values are equal when target and method are the same, so a listener made anew from the
// same object and method removes the one added earlier.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/BigInteger.h"

// Text of a payload type in the hub's error texts. Specialise it to give a type a nicer name.
template <class T>
struct PayloadTypeName {
    static std::string Get();
};

namespace callback_detail {

inline std::string Demangle(const std::type_info& info) {
    int status = 0;
    char* text = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string result = (status == 0 && text) ? std::string(text) : std::string(info.name());
    std::free(text);
    return result;
}

// Scalars (ints, floats, pointers) travel by value, everything else by const reference.
template <class T>
using Param = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

template <class... P>
struct ParamList {};

// A method parameter takes payload A when it is A itself or a const reference to it.
template <class P, class A>
inline constexpr bool kTakes = std::is_same_v<P, A> || std::is_same_v<P, const A&>;

template <class... P, class... A>
constexpr bool TakesAll(ParamList<P...>, ParamList<A...>) {
    if constexpr (sizeof...(P) != sizeof...(A))
        return false;
    else
        return (kTakes<P, A> && ...);
}

template <class M>
struct Method {
    static constexpr bool ok = false;
};
template <class C, class... P>
struct Method<void (C::*)(P...)> {
    static constexpr bool ok = true;
    using Class = C;
    using Params = ParamList<P...>;
};
template <class C, class... P>
struct Method<void (C::*)(P...) const> : Method<void (C::*)(P...)> {};
template <class C, class... P>
struct Method<void (C::*)(P...) noexcept> : Method<void (C::*)(P...)> {};
template <class C, class... P>
struct Method<void (C::*)(P...) const noexcept> : Method<void (C::*)(P...)> {};

template <class F>
struct Function {
    static constexpr bool ok = false;
};
template <class... P>
struct Function<void (*)(P...)> {
    static constexpr bool ok = true;
    using Params = ParamList<P...>;
};
template <class... P>
struct Function<void (*)(P...) noexcept> : Function<void (*)(P...)> {};

template <class C, class M, class... A>
concept MethodFor = Method<M>::ok && std::is_base_of_v<typename Method<M>::Class, C> &&
                    TakesAll(typename Method<M>::Params{}, ParamList<A...>{});

template <class F, class... A>
concept FunctionFor = Function<F>::ok && TakesAll(typename Function<F>::Params{}, ParamList<A...>{});

}  // namespace callback_detail

template <class T>
std::string PayloadTypeName<T>::Get() {
    // typeid of a pointer works while the class is still incomplete (callers that only
    // forward-declare a payload class).
    if constexpr (std::is_class_v<T>) {
        std::string name = callback_detail::Demangle(typeid(T*));
        if (!name.empty() && name.back() == '*') name.pop_back();
        return name;
    } else {
        return callback_detail::Demangle(typeid(T));
    }
}

// Objects passed by reference (a prisoner, a work unit, a waypoint) are named by their class.
template <class T>
struct PayloadTypeName<T*> {
    static std::string Get() {
        if constexpr (std::is_class_v<T>)
            return PayloadTypeName<T>::Get();
        else
            return PayloadTypeName<T>::Get() + "*";
    }
};

template <>
struct PayloadTypeName<int> {
    static std::string Get() { return "int"; }
};
template <>
struct PayloadTypeName<bool> {
    static std::string Get() { return "bool"; }
};
template <>
struct PayloadTypeName<float> {
    static std::string Get() { return "float"; }
};
template <>
struct PayloadTypeName<double> {
    static std::string Get() { return "double"; }
};
template <>
struct PayloadTypeName<BigInteger> {
    static std::string Get() { return "BigInteger"; }
};
template <>
struct PayloadTypeName<std::string> {
    static std::string Get() { return "string"; }
};

// "CallBack", "CallBack<int>", "CallBack<int, int>".
template <class... Args>
std::string CallBackTypeName() {
    if constexpr (sizeof...(Args) == 0) {
        return "CallBack";
    } else {
        std::string text = "CallBack<";
        bool first = true;
        ((text += (first ? "" : ", "), text += PayloadTypeName<Args>::Get(), first = false), ...);
        return text + ">";
    }
}

// Identity of a callback type: one object per payload list, compared by address.
struct CallBackType {
    std::string (*name)();
};
template <class... Args>
inline constexpr CallBackType callBackTypeOf{&CallBackTypeName<Args...>};

template <class... Args>
class CallBack {
    static_assert(sizeof...(Args) <= 5, "a listener takes at most five arguments");
    static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                  "payload types are plain types: CallBack<BigInteger>, not CallBack<const BigInteger&>");

public:
    // An empty value: invoking it does nothing.
    CallBack() = default;

    // `CallBack<int>(this, &MainPanel::OnLineBuild)`; the method takes each payload by value or
    // by const reference.
    //
    // The target is kept as a pointer to the class that declares the method, whatever static
    // type it came with: a value made from a derived-class pointer equals one made from a base
    // pointer to the same object and method.
    template <class C, class M>
        requires callback_detail::MethodFor<C, M, Args...>
    CallBack(C* target, M method) {
        static_assert(sizeof(M) <= sizeof(method_), "member function pointer larger than expected");
        if (!target || !method) return;
        using Owner = typename callback_detail::Method<M>::Class;
        target_ = static_cast<void*>(static_cast<Owner*>(target));
        std::memcpy(method_, &method, sizeof(M));
        thunk_ = &CallMethod<Owner, M>;
    }

    // A plain function; the target stays null.
    template <class F>
        requires callback_detail::FunctionFor<F, Args...>
    CallBack(F function) {
        static_assert(sizeof(F) <= sizeof(method_));
        if (!function) return;
        std::memcpy(method_, &function, sizeof(F));
        thunk_ = &CallFunction<F>;
    }

    void Invoke(callback_detail::Param<Args>... args) const { thunk_(target_, method_, args...); }
    void operator()(callback_detail::Param<Args>... args) const { thunk_(target_, method_, args...); }

    explicit operator bool() const { return thunk_ != &Nothing; }
    void* Target() const { return target_; }

    friend bool operator==(const CallBack& a, const CallBack& b) {
        return a.target_ == b.target_ && a.thunk_ == b.thunk_ &&
               std::memcmp(a.method_, b.method_, sizeof(a.method_)) == 0;
    }

private:
    using Thunk = void (*)(void*, const unsigned char*, callback_detail::Param<Args>...);

    static void Nothing(void*, const unsigned char*, callback_detail::Param<Args>...) {}

    template <class C, class M>
    static void CallMethod(void* target, const unsigned char* bytes, callback_detail::Param<Args>... args) {
        M method;
        std::memcpy(&method, bytes, sizeof(M));
        (static_cast<C*>(target)->*method)(args...);
    }

    template <class F>
    static void CallFunction(void*, const unsigned char* bytes, callback_detail::Param<Args>... args) {
        F function;
        std::memcpy(&function, bytes, sizeof(F));
        function(args...);
    }

    void* target_ = nullptr;
    Thunk thunk_ = &Nothing;
    // Member function pointers are two words in this ABI; unused bytes stay zero for equality.
    alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
};

// `CallBack(this, &MainPanel::OnDollars)` deduces CallBack<BigInteger> from the method.
template <class T, class C, class... P>
CallBack(T*, void (C::*)(P...)) -> CallBack<std::remove_cvref_t<P>...>;
template <class T, class C, class... P>
CallBack(T*, void (C::*)(P...) const) -> CallBack<std::remove_cvref_t<P>...>;
template <class T, class C, class... P>
CallBack(T*, void (C::*)(P...) noexcept) -> CallBack<std::remove_cvref_t<P>...>;
template <class T, class C, class... P>
CallBack(T*, void (C::*)(P...) const noexcept) -> CallBack<std::remove_cvref_t<P>...>;
template <class... P>
CallBack(void (*)(P...)) -> CallBack<std::remove_cvref_t<P>...>;
template <class... P>
CallBack(void (*)(P...) noexcept) -> CallBack<std::remove_cvref_t<P>...>;
