# Cross-building for 64-bit Windows with Debian's MinGW-w64 (posix threads:
# the win32 thread model lacks std::thread and std::mutex). Used for Qt and
# for the game alike.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(tarv_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${tarv_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${tarv_mingw}-g++-posix)
set(CMAKE_ASM_COMPILER ${tarv_mingw}-gcc-posix)
set(CMAKE_RC_COMPILER ${tarv_mingw}-windres)
set(CMAKE_AR ${tarv_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${tarv_mingw}-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_FIND_ROOT_PATH /usr/${tarv_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The Qt for Windows to build against (scripts/windows names the one it
# keeps in the user's cache).
if(TARV_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH "${TARV_WINDOWS_QT}")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TARV_WINDOWS_QT)
