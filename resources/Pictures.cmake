# Every picture of the program: SVG source, resource name, size at 1x.
