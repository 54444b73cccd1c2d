// Preloaded before a program, this makes the HTTP library that it finds report a later version, as it
// would once the system upgrades it; all else is the installed library's.
extern "C" const char* MHD_get_version()
{
    return "1.0.1";
}
