// Stand-ins for a desktop module that does not fit the executable, built twice: with
// TERVO_STAND_IN_ENTRY, a module of another build, whose entry answers no interface version the
// executable asks for; without it, a library that lacks the entry altogether.
#ifdef TERVO_STAND_IN_ENTRY
extern "C" __attribute__((visibility("default"))) const void* tervo_desktop_module(int)
{
    return nullptr;
}
#else
extern "C" __attribute__((visibility("default"))) int tervo_stand_in_module()
{
    return 0;
}
#endif
