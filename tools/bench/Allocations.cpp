/*
 * Replaces the program's ordinary operator new and delete so that the benchmarks can read what the
 * code allocates. The forms all pass through one allocate and release pair, which counts calls per
 * thread and keeps the bytes held, and their peak, for the whole process.
 */
#include "tools/bench/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
thread_local long allocations = 0;
#ifndef __GLIBC__
// Without glibc no block's size is known, so the byte figures stay at zero while the calls are
// still counted.
std::size_t malloc_usable_size(void*) {
    return 0;
}
#endif
std::atomic<long long> held = 0, mostHeld = 0;

void* allocate(std::size_t size) noexcept {
    ++allocations;
    // malloc(0) may return null, which the throwing forms would take for a full heap.
    void* memory = std::malloc(size ? size : 1);
    if (memory) {
        const long long now = held += (long long)malloc_usable_size(memory);
        long long most = mostHeld.load(std::memory_order_relaxed);
        // A failed exchange reloads `most`, so the loop ends once this total is stored or another
        // thread has stored one at least as high.
        while (now > most && !mostHeld.compare_exchange_weak(most, now, std::memory_order_relaxed)) {
        }
    }
    return memory;
}

void release(void* memory) noexcept {
    // The size must be asked before the block is freed, and by the same function that added it, so
    // that the sum balances.
    if (memory) held -= (long long)malloc_usable_size(memory);
    std::free(memory);
}
} // namespace

long tolvane::allocationCount() {
    return allocations;
}

long long tolvane::heldBytes() {
    return held;
}

long long tolvane::mostHeldBytes() {
    return mostHeld;
}

void tolvane::resetMostHeldBytes() {
    mostHeld = held.load();
}

// Every ordinary form is replaced together: a sort's temporary buffer comes from the nothrow form and goes back
// through the sized delete, and both must meet the same heap.
void* operator new(std::size_t size) {
    if (void* memory = allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* memory = allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void operator delete(void* memory) noexcept {
    release(memory);
}
void operator delete[](void* memory) noexcept {
    release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    release(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    release(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    release(memory);
}
