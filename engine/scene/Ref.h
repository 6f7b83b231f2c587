#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

/// Whatever a `Ref` can point at: scene objects and their components.
class Referent {
public:
    /// Outlives its referent and is used again, with another generation.
    struct Life {
        std::uint32_t generation = 0;
        Life* nextFree = nullptr;
    };

    Referent();
    /// A copy is somebody else: references to the original do not lead to it.
    Referent(const Referent&) : Referent() {}
    Referent& operator=(const Referent&) { return *this; }
    virtual ~Referent();

protected:
    /// From now on every reference to this reads as none.
    void expire();

private:
    template <class T>
    friend class Ref;

    Life* life; ///< Null once expired.
};

/// A pointer that reads as none once its object has been destroyed. Whatever is kept across frames is kept in one.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), life(object ? static_cast<const Referent*>(object)->life : nullptr) {
        if (life) generation = life->generation;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life && life->generation == generation ? target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* target = nullptr;
    const Referent::Life* life = nullptr;
    std::uint32_t generation = 0;
};

} // namespace engine
