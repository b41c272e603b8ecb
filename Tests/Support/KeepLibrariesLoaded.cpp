#if __has_feature(address_sanitizer)

// Once the graphics driver is unloaded, all that its globals hold looks leaked. Unloading nothing keeps the leak check
// meaningful in tests that draw.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
