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
# The backend's HTTP side: Beast and Asio, from Boost's headers alone, on what 1.81 documents.
find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS headers)
pkg_check_modules(muparser REQUIRED IMPORTED_TARGET muparser)
find_program(FLATC_PROGRAM flatc REQUIRED)
