#!/bin/sh
# Draws data/logo.bmp: 439 x 97 pixels, 24-bit uncompressed, as the main window, the about window and
# the printed reports expect. Needs ImageMagick 6 ("convert") and the DejaVu fonts.
# Usage: data/tools/make_logo.sh [--en] [output.bmp]
#   --en: the English tagline, for logo_en.bmp, which the program shows when its texts are English
set -eu
tagline='расчёт тепловой изоляции · ISO 12241'
name=logo.bmp
if [ "${1:-}" = --en ]; then
    tagline='thermal insulation calculation · ISO 12241'
    name=logo_en.bmp
    shift
fi
out=${1:-$(dirname "$0")/../$name}

dark='#0E4D64'     # cladding and the name
insul='#5FB49C'    # insulation ring
insul_hi='#8CCFB9' # fibre lines in the ring
steel='#8D9BA6'    # pipe wall
medium='#2F7FBF'   # the medium in the bore
grey='#4A5A66'     # tagline

# Drawn at four times the size and reduced, so that the circles and the lettering are smooth.
convert -size 1756x388 xc:white \
    -fill "$dark" -draw "circle 194,194 194,26" \
    -fill "$insul" -draw "circle 194,194 194,38" \
    -fill none -stroke "$insul_hi" -strokewidth 5 \
        -draw "stroke-dasharray 22 18 circle 194,194 194,70" \
        -draw "stroke-dasharray 14 22 circle 194,194 194,98" \
    -stroke none -fill "$dark" -draw "circle 194,194 194,110" \
    -fill "$steel" -draw "circle 194,194 194,116" \
    -fill "$medium" -draw "circle 194,194 194,138" \
    -fill none -stroke white -strokewidth 9 \
        -draw "path 'M 150,180 Q 172,160 194,180 T 238,180'" \
        -draw "path 'M 150,212 Q 172,192 194,212 T 238,212'" \
    -stroke none \
    -font DejaVu-Sans-Bold -pointsize 200 -fill "$dark" -annotate +420+228 'Tervo' \
    -fill "$insul" -draw "rectangle 424,262 1720,270" \
    -font DejaVu-Sans -pointsize 54 -fill "$grey" \
        -annotate +424+340 "$tagline" \
    -resize 439x97! \
    -alpha off -type TrueColor BMP3:"$out"
