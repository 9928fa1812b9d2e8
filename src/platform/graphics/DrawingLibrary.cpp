// The drawing stack (cairo, Pango, GLib and the thirty-odd libraries they
// bring) is opened at the first drawing call, not at launch: linked, its
// symbol lookups were the largest part of the dynamic linker's start-up
// work, though nothing is drawn before the first picture.
//
// Each listed function (DrawingFunctions.inc) is defined here as a small
// stub, hidden inside the program, that jumps through its own slot. A slot
// starts empty; the first call of any stub opens the libraries, fills every
// slot and goes on into the real function with the caller's arguments
// untouched. Later calls cost one indirect jump. On machines other than
// x86-64 Linux the libraries are linked as usual and this file is empty.
#if defined(__x86_64__) && defined(__linux__)

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#define DRAWING_FUNCTION(name) extern "C" __attribute__((visibility("hidden"))) void* quarn_drawing_slot_##name;
#include "platform/graphics/DrawingFunctions.inc"
#undef DRAWING_FUNCTION

#define DRAWING_FUNCTION(name) void* quarn_drawing_slot_##name = nullptr;
#include "platform/graphics/DrawingFunctions.inc"
#undef DRAWING_FUNCTION

// The stub of one function: jump through the slot when it is filled, else
// load with the slot's address in r11 (no argument travels in r11).
#define DRAWING_FUNCTION(name)                                  \
  asm(".pushsection .text\n"                                    \
      ".globl " #name "\n"                                      \
      ".hidden " #name "\n"                                     \
      ".type " #name ", @function\n" #name ":\n"                \
      "  movq quarn_drawing_slot_" #name "(%rip), %r11\n"       \
      "  testq %r11, %r11\n"                                    \
      "  jz 1f\n"                                               \
      "  jmp *%r11\n"                                           \
      "1:\n"                                                    \
      "  leaq quarn_drawing_slot_" #name "(%rip), %r11\n"       \
      "  jmp quarn_drawing_first_call\n"                        \
      ".size " #name ", .-" #name "\n"                          \
      ".popsection\n");
#include "platform/graphics/DrawingFunctions.inc"
#undef DRAWING_FUNCTION

extern "C" __attribute__((visibility("hidden"), used)) void quarn_drawing_load();

// The first call: keeps every argument register (the integer ones, rax for
// variadic calls and xmm0-7) across loading, then jumps to the function the
// slot in r11 now holds, as if it had been called directly.
asm(".pushsection .text\n"
    ".type quarn_drawing_first_call, @function\n"
    "quarn_drawing_first_call:\n"
    "  pushq %rbp\n"
    "  movq %rsp, %rbp\n"
    "  pushq %r11\n"
    "  pushq %rdi\n"
    "  pushq %rsi\n"
    "  pushq %rdx\n"
    "  pushq %rcx\n"
    "  pushq %r8\n"
    "  pushq %r9\n"
    "  pushq %rax\n"
    "  subq $128, %rsp\n"
    "  movdqu %xmm0, 0(%rsp)\n"
    "  movdqu %xmm1, 16(%rsp)\n"
    "  movdqu %xmm2, 32(%rsp)\n"
    "  movdqu %xmm3, 48(%rsp)\n"
    "  movdqu %xmm4, 64(%rsp)\n"
    "  movdqu %xmm5, 80(%rsp)\n"
    "  movdqu %xmm6, 96(%rsp)\n"
    "  movdqu %xmm7, 112(%rsp)\n"
    "  call quarn_drawing_load\n"
    "  movdqu 0(%rsp), %xmm0\n"
    "  movdqu 16(%rsp), %xmm1\n"
    "  movdqu 32(%rsp), %xmm2\n"
    "  movdqu 48(%rsp), %xmm3\n"
    "  movdqu 64(%rsp), %xmm4\n"
    "  movdqu 80(%rsp), %xmm5\n"
    "  movdqu 96(%rsp), %xmm6\n"
    "  movdqu 112(%rsp), %xmm7\n"
    "  addq $128, %rsp\n"
    "  popq %rax\n"
    "  popq %r9\n"
    "  popq %r8\n"
    "  popq %rcx\n"
    "  popq %rdx\n"
    "  popq %rsi\n"
    "  popq %rdi\n"
    "  popq %r11\n"
    "  popq %rbp\n"
    "  jmp *(%r11)\n"
    ".size quarn_drawing_first_call, .-quarn_drawing_first_call\n"
    ".popsection\n");

namespace {

// Kept open for the life of the process, as linked libraries would be. Each
// function is looked up in them in this order (each with its dependencies).
constexpr const char* Libraries[] = {"libpangocairo-1.0.so.0", "libpango-1.0.so.0", "libcairo.so.2",
                                     "libgobject-2.0.so.0", "libglib-2.0.so.0"};

[[noreturn]] void Fail(const char* what, const char* detail) {
  // No exception can cross the stubs: the program cannot draw, so it stops
  // as it would have at launch with the libraries missing.
  std::fprintf(stderr, "quarn: the drawing libraries could not be loaded: %s %s\n", what, detail ? detail : "");
  std::abort();
}

void Load() {
  void* handles[std::size(Libraries)];
  for (std::size_t i = 0; i < std::size(Libraries); ++i) {
    handles[i] = dlopen(Libraries[i], RTLD_NOW | RTLD_LOCAL);
    if (!handles[i]) Fail(Libraries[i], dlerror());
  }
  auto find = [&](const char* name) {
    for (void* handle : handles)
      if (void* function = dlsym(handle, name)) return function;
    Fail("no function", name);
  };
  // Each slot is one aligned word: a stub racing this load on another
  // thread reads either empty (and waits here) or the function.
#define DRAWING_FUNCTION(name) __atomic_store_n(&quarn_drawing_slot_##name, find(#name), __ATOMIC_RELEASE);
#include "platform/graphics/DrawingFunctions.inc"
#undef DRAWING_FUNCTION
}

}  // namespace

void quarn_drawing_load() {
  static std::once_flag once;
  std::call_once(once, Load);
}

#endif
