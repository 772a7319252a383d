#include "toolkit/VectorState.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace orbilux {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// Built for AVX on its own, so the rest of the program still runs on any
// x86 processor; only called where the processor has AVX.
__attribute__((target("avx"))) void zeroUpperHalves()
{
    _mm256_zeroupper();
}

bool processorHasAvx()
{
    static const bool hasAvx = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return hasAvx;
}

} // namespace

void clearWideVectorState()
{
    if (processorHasAvx())
        zeroUpperHalves();
}

#else

void clearWideVectorState() {}

#endif

} // namespace orbilux
