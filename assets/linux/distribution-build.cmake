# Built as a distribution builds its packages: the same bytes from any
# checkout, path, time, umask and locale, and hardened with the flags
# `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` gives on the Debian
# release it is built on (12 or 13; elsewhere 12's). They are written here, so
# a builder's environment cannot change the bytes.

# Paths of the checkout and the build tree leave no trace in debug
# information, build IDs, __FILE__ or assertions. The later map wins where
# both match: a build tree inside the checkout.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
                    "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
# __DATE__ and __TIME__ would make every build differ.
add_compile_options(-Wdate-time)

# Every time written into what is built or packed: the SOURCE_DATE_EPOCH a
# builder gives, else the date of the changelog's newest entry.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(TARV_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/changelog.in" signatures REGEX "^ -- ")
  list(GET signatures 0 newest_signature)
  # Debian puts two spaces between the maintainer and the date.
  string(REGEX REPLACE "^ -- .*  " "" newest_date "${newest_signature}")
  execute_process(COMMAND date -u -d "${newest_date}" +%s
                  OUTPUT_VARIABLE TARV_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT TARV_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: ${TARV_SOURCE_DATE_EPOCH}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/changelog.in")

# The Debian release built on: 13, or 12 on 12 and anywhere else.
cmake_host_system_information(RESULT os_release QUERY DISTRIB_ID DISTRIB_VERSION_ID)
list(GET os_release 0 os_id)
list(GET os_release 1 os_version)
if(os_id STREQUAL "debian" AND os_version VERSION_GREATER_EQUAL 13)
  set(TARV_DEBIAN_RELEASE 13)
else()
  set(TARV_DEBIAN_RELEASE 12)
endif()

# The sanitizer and fuzz builds keep their own flags: they are never shipped,
# and AddressSanitizer checks every access the stack protector and the checked
# string functions would.
if(NOT TARV_SANITIZE AND NOT TARV_FUZZ)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # The checked string functions need an optimised build.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  # Windows programs are relocatable and their imports bound at load anyway.
  if(NOT WIN32)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
  endif()
  # Debian 13 adds stack clash protection and the processor's control-flow
  # protection, where there is one.
  if(TARV_DEBIAN_RELEASE EQUAL 13)
    add_compile_options(-fstack-clash-protection)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|i.86)$")
      add_compile_options(-fcf-protection)
    elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
      add_compile_options(-mbranch-protection=standard)
    endif()
  endif()
endif()
