# Every library comes from the Debian packages in packages.txt.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick QuickLayouts Svg ShaderTools Multimedia Network)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(microhttpd REQUIRED IMPORTED_TARGET libmicrohttpd)
# The backend's answer to a client that shuts its side relies on the order in which the HTTP library
# serves a connection, which is not documented, so only the version whose behaviour the backend's tests
# pin is accepted.
set(TOVRIK_MICROHTTPD_VERSION 0.9.75)
if(NOT microhttpd_VERSION VERSION_EQUAL TOVRIK_MICROHTTPD_VERSION)
    message(FATAL_ERROR "libmicrohttpd ${microhttpd_VERSION} is installed, but the backend is tested with "
                        "${TOVRIK_MICROHTTPD_VERSION} only (see docs/backend.md, Hostile clients)")
endif()
pkg_check_modules(muparser REQUIRED IMPORTED_TARGET muparser)
find_program(FLATC_PROGRAM flatc REQUIRED)
