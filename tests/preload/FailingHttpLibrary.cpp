// Preloaded before a program, this makes the HTTP library that it finds start no server, as a library that
// cannot serve would.
extern "C" void* MHD_start_daemon(unsigned /*flags*/, unsigned short /*port*/, ...)
{
    return nullptr;
}
