#pragma once
// Base of everything that lives in the world (objects and components), and the weak handle
// through which code keeps a reference beyond the current call.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// Raised when code calls through a handle whose object is gone; the engine's guard logs it.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return id_; }
    // The class name as text, without any namespace ("GameDataMgr", "Transform").
    const std::string& TypeName() const;

    std::weak_ptr<const char> LifeToken() const { return token_; }

private:
    uint64_t id_;
    std::shared_ptr<const char> token_;
};

// Reads as empty once its object is destroyed; calling through an empty handle throws
// MissingReferenceError instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) token_ = static_cast<const Object*>(p)->LifeToken();
    }
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) throw MissingReferenceError("The object has been destroyed but you are still trying to access it.");
        return p;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const char> token_;
};

// Lists of handles kept by the engine's systems and widgets.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    for (const auto& r : list)
        if (r.get() == item) return;
    list.emplace_back(item);
}

// Drops the handles whose objects are gone.
template <class T>
void PruneDead(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

// Removes `item`, and the handles whose objects are gone with it.
template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}

}  // namespace engine
