// Two calls into Microsoft's filesystem library that the companion makes and
// the MSVC-mode build's own runtime stand-in (../shared/msvc) leaves out: the
// current folder, and a wide path written in a narrow code page. Visual
// Studio's runtime has them; .ci/modes links these in their place, so the
// companion runs under Wine as it does on Windows.
#include <xfilesystem_abi.h>

extern "C" {
// Declared by hand, as the stand-in does: Wine's windows.h clashes with
// clang-cl's builtins.
__declspec(dllimport) unsigned long __stdcall GetLastError(void);
__declspec(dllimport) unsigned long __stdcall GetCurrentDirectoryW(unsigned long, wchar_t*);
__declspec(dllimport) int __stdcall WideCharToMultiByte(unsigned, unsigned long, const wchar_t*,
                                                        int, char*, int, const char*, int*);
}

__std_ulong_and_error __stdcall __std_fs_get_current_path(unsigned long size,
                                                          wchar_t* target) noexcept
{
    __std_ulong_and_error r{};
    r._Size = GetCurrentDirectoryW(size, target);
    if (r._Size == 0) {
        r._Error = static_cast<__std_win_error>(GetLastError());
    }
    return r;
}

__std_fs_convert_result __stdcall __std_fs_convert_wide_to_narrow(__std_code_page cp,
                                                                  const wchar_t* in, int in_len,
                                                                  char* out, int out_len) noexcept
{
    __std_fs_convert_result r{};
    if (in_len == 0) {
        return r;
    }
    r._Len = WideCharToMultiByte(static_cast<unsigned>(cp), 0, in, in_len, out, out_len, nullptr,
                                 nullptr);
    if (r._Len == 0) {
        r._Err = static_cast<__std_win_error>(GetLastError());
    }
    return r;
}
