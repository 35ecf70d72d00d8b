#pragma once
// The vector code here is built for every x86-64 processor (SSE2). On processors with AVX, code
// outside it (Qt's image fills and copies, the C library's) may leave the upper halves of the
// vector registers in use; every SSE instruction then waits for the old value of the register it
// writes, and a walk over hundreds of thousands of records runs four times slower. The long loops
// clear those halves first.
namespace quillon {

inline void clearUpperVectorHalves() {
#if defined(__x86_64__) && !defined(__AVX__)
    static const bool avx = __builtin_cpu_supports("avx");
    // Leaves the lower halves, all that SSE code uses, as they are.
    if (avx) asm volatile("vzeroupper");
#endif
}

}  // namespace quillon
