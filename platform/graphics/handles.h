#pragma once

#include <cstdint>
#include <utility>

// Graphics belongs to one thread, the one that owns the windows.
namespace platform {

// A handle is a number that is never given out twice, so a stale one makes a call fail.
// The value-initialised handle, such as `HDC{}`, stands for none.
enum class HDC : std::uintptr_t {};
enum class HBITMAP : std::uintptr_t {};
enum class HBRUSH : std::uintptr_t {};
enum class HFONT : std::uintptr_t {};
enum class HCURSOR : std::uintptr_t {};

/// A context that still has the object selected carries on as if it had none.
bool DeleteObject(HBITMAP bitmap);
bool DeleteObject(HBRUSH brush);
bool DeleteObject(HFONT font);
bool DeleteDC(HDC dc);
bool ReleaseDC(HDC dc);

/// The one owner of a handle: `const OwnedBrush brush{CreateSolidBrush(color)}`.
template <typename Handle, bool (*release)(Handle)>
class Owned {
public:
    Owned() = default;
    explicit Owned(Handle handle) : handle_(handle) {}
    Owned(Owned&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Owned& operator=(Owned other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Owned() {
        if (*this) release(handle_);
    }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }

private:
    Handle handle_{};
};

using OwnedBitmap = Owned<HBITMAP, DeleteObject>;
using OwnedBrush = Owned<HBRUSH, DeleteObject>;
using OwnedFont = Owned<HFONT, DeleteObject>;
using OwnedDC = Owned<HDC, DeleteDC>;
/// For what GetDC gives.
using ScreenDC = Owned<HDC, ReleaseDC>;

} // namespace platform
