#pragma once

#include "engine/math/Vector.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class Random;

/// One number just drawn, to be taken as it is into a variable or a single use. A compiler takes the arguments of one
/// call, and the two sides of `+`, in an order of its own, and that order differs between compilers and processors:
/// two draws in one expression would build other scenes and other sounds on a phone. So while a number drawn lives,
/// to the end of the statement that drew it, its generator refuses to draw again and stops the program, even where
/// the order happens to be fixed, as in a chain of calls or in what the number is given to. Draw each number in a
/// statement of its own, or take several at once with the methods that draw them in order.
template <class T>
class [[nodiscard]] Drawn {
public:
    Drawn(const Drawn&) = delete;
    Drawn& operator=(const Drawn&) = delete;
    ~Drawn();

    /// Only while it is a temporary: `auto` would keep it, and the generator with it.
    operator T() && { return value; }

private:
    friend class Random;
    Drawn(Random& source, T value);

    Random& source;
    T value;
};

/// A small generator that gives the same numbers on every machine, in the order in which they are asked for.
class Random {
public:
    /// From `low` to `high`, both included.
    struct Span {
        float low, high;
    };

    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    /// The generator of the running game. Assign a new one to seed it.
    static Random& shared();

    Drawn<std::uint32_t> next(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return keep(bits(), file, line);
    }
    /// From `low` to `high`, both included.
    Drawn<float> range(float low, float high, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return keep(uniform(low, high), file, line);
    }
    /// From 0 to `count` - 1.
    Drawn<int> below(int count, const char* file = __builtin_FILE(), int line = __builtin_LINE());
    Drawn<bool> chance(float probability, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return keep(uniform(0, 1) < probability, file, line);
    }
    Drawn<Vec3> inUnitBall(const char* file = __builtin_FILE(), int line = __builtin_LINE());

    /// One number from each span, from the first to the last: `const auto [x, y] = random.ranges({{0, 1}, {2, 3}})`.
    template <std::size_t N>
    std::array<float, N> ranges(const Span (&spans)[N], const char* file = __builtin_FILE(),
                                int line = __builtin_LINE()) {
        mustBeFree(file, line);
        std::array<float, N> numbers;
        for (std::size_t i = 0; i < N; ++i) numbers[i] = uniform(spans[i].low, spans[i].high);
        return numbers;
    }
    /// Each coordinate between those of `low` and `high`, x first.
    Vec2 inBox(Vec2 low, Vec2 high, const char* file = __builtin_FILE(), int line = __builtin_LINE());
    Vec3 inBox(Vec3 low, Vec3 high, const char* file = __builtin_FILE(), int line = __builtin_LINE());

    /// Marks a value that a helper made of its own draws as drawn, so that it is kept to one use as well.
    template <class T>
    Drawn<T> keep(T value, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        mustBeFree(file, line);
        waitingFile = file;
        waitingLine = line;
        return Drawn<T>(*this, value);
    }

private:
    template <class T>
    friend class Drawn;

    std::uint32_t bits();
    float uniform(float low, float high);
    /// Stops the program, naming both places, when a number drawn before is still waiting to be used.
    void mustBeFree(const char* file, int line) const;

    std::uint64_t state;
    int waiting = 0;
    const char* waitingFile = "";
    int waitingLine = 0;
};

template <class T>
Drawn<T>::Drawn(Random& source, T value) : source(source), value(value) {
    ++source.waiting;
}

template <class T>
Drawn<T>::~Drawn() {
    --source.waiting;
}

} // namespace engine
