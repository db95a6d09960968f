// Prints what a Windows shortcut starts, as the shell reads it: the target's
// path, its arguments and its working directory, one a line, in UTF-8.
//   tarv_shortcut_target FILE.lnk
#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <string>

namespace {

// Loads a shortcut through the shell's COM objects and prints three of its strings, converted from
// UTF-16 to UTF-8. wmain starts COM, creates a shell link, loads the file through the link's
// IPersistFile and then reads from the link, which holds nothing of the file before Load. A
// failing COM call ends the program through fail with exit code 1, wrong usage with 2.
std::string utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The size counts the closing null: two ASCII letters give 3 and need a string of 2. A failed
    // conversion gives 0 and so an empty string.
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

int fail(const char* step, HRESULT result)
{
    std::fprintf(stderr, "%s failed: 0x%08lx\n", step, static_cast<unsigned long>(result));
    return 1;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarv_shortcut_target FILE.lnk\n");
        return 2;
    }
    HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(result))
        return fail("CoInitializeEx", result);
    IShellLinkW* link = nullptr;
    result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link));
    if (FAILED(result))
        return fail("CoCreateInstance", result);
    IPersistFile* file = nullptr;
    result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    if (FAILED(result))
        return fail("QueryInterface", result);
    result = file->Load(argv[1], STGM_READ);
    if (FAILED(result))
        return fail("IPersistFile::Load", result);
    wchar_t target[MAX_PATH] = {};
    wchar_t arguments[MAX_PATH] = {};
    wchar_t directory[MAX_PATH] = {};
    // Stops at the first call that fails, and result keeps its code for the message.
    if (FAILED(result = link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) ||
        FAILED(result = link->GetArguments(arguments, MAX_PATH)) ||
        FAILED(result = link->GetWorkingDirectory(directory, MAX_PATH)))
        return fail("reading the shortcut", result);
    std::printf("%s\n%s\n%s\n", utf8(target).c_str(), utf8(arguments).c_str(), utf8(directory).c_str());
    // Both interfaces are released before COM is shut down.
    file->Release();
    link->Release();
    CoUninitialize();
    return 0;
}
