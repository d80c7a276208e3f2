// The marker library beside a setup program; its one export names its format.

extern "C" __attribute__((visibility("default"))) int ZubLibFormat()
{
    return 1;
}
