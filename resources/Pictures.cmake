# Every picture of the program: SVG source, resource name, size at 1x.

# The copy icon beside the link HTML.
kalvento_picture(Copy32 Copy32 32 32)

# Menu icons of the share submenu: white for dark menus, dark grey for light ones.
kalvento_picture(Twitter_weiss16 Twitter_weiss16 16 16)
kalvento_picture(Twitter_dgrau16 Twitter_dgrau16 16 16)
kalvento_picture(Facebook_weiss16 Facebook_weiss16 16 16)
kalvento_picture(Facebook_dgrau16 Facebook_dgrau16 16 16)

# The update window's picture.
kalvento_picture(KalventoUpdate120 KalventoUpdate120 120 120)

# The about window: its background mark and the maker's logo in a 128 x 71 canvas.
kalvento_picture(aboutLogo256 aboutLogo256 256 256)
kalvento_picture(OrvikLogoV3Black128 OrvikLogoV3Black128 128 71)
kalvento_picture(OrvikLogoV3White128 OrvikLogoV3White128 128 71)

# The application icon, the same mark as the about window's.
kalvento_picture(kalvento kalvento 256 256)
