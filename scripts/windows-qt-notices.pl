#!/usr/bin/perl
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes to standard output the notices of what a program built against our static Qt for Windows
# carries inside its .exe from others: Qt itself, the libraries and data compiled into Qt Core,
# Qt Gui, Qt Widgets and the windows platform plugin, and the MinGW-w64 run time that is linked in
# statically. Names, versions and copyrights come from the Qt source's qt_attribution.json files,
# the licence texts from the files they name; the run time's from Debian's copyright files.
# Called by scripts/windows-qt.sh, which keeps the result beside the Qt it built; the versions are
# those of the Debian packages:
#   windows-qt-notices.pl QT_SOURCE QT_VERSION MINGW_VERSION GCC_VERSION
use strict;
use warnings;
use JSON::PP;

my ($source, $qt_package, $mingw_package, $gcc_package) = @ARGV;
die "usage: $0 QT_SOURCE QT_VERSION MINGW_VERSION GCC_VERSION\n" unless defined $gcc_package;
# The upstream version: the Debian version without its revision and repack suffix.
my ($qt_version, $mingw_version, $gcc_version) = map { (split /[-+~]/)[0] } $qt_package,
    $mingw_package, $gcc_package;

# The attributions of what the Windows build of Core, Gui, Widgets and the windows platform plugin
# compiles in. Left out: what those modules use only on other systems (forkfd, pixman, xcb,
# Android, WebAssembly, macOS), what the build leaves out (network, D-Bus, OpenGL, Vulkan, JPEG)
# and what is only used to build Qt or to test it.
my @components = qw(
    zlib pcre2 pcre2-sljit freetype freetype-zlib freetype-bdf freetype-pcf grayraster harfbuzz-ng
    libpng doubleconversion tinycbor md4c unicode-character-database unicode-cldr siphash easing
    md4 md5 sha1 sha3_keccak sha3_endian rfc6234 blake2 smooth-scaling-algorithm xserverhelper
    webgradients aglfn icc-sRGB-color-profile
);

my $rule = '=' x 78;
my $thin = '-' x 78;

sub slurp {
    my ($file) = @_;
    open my $handle, '<:raw', $file or die "$0: cannot read $file: $!\n";
    local $/;
    my $text = <$handle>;
    $text =~ s/^\xEF\xBB\xBF//;  # a byte order mark
    $text =~ s/\r\n?/\n/g;
    $text =~ s/\s+\z/\n/;
    return $text;
}

# Some attribution files hold line breaks inside their strings: read them loosely.
my $json = JSON::PP->new->loose(1)->relaxed(1);
my %attribution;
open my $find, '-|', 'find', $source, '-name', 'qt_attribution.json' or die "$0: find: $!\n";
while (my $file = <$find>) {
    chomp $file;
    my $entries = $json->decode(slurp($file));
    for my $entry (ref $entries eq 'ARRAY' ? @$entries : ($entries)) {
        ($entry->{folder} = $file) =~ s{/[^/]*\z}{};
        $attribution{$entry->{Id}} = $entry;
    }
}
close $find;

print <<"END";
Third-party notices of gradung.exe
$rule

gradung.exe is one program file. Besides the program itself (GPL-3.0-or-later, see LICENSE.txt)
it holds, linked in statically, Qt $qt_version with the libraries and data below, and the run time
of the compiler: GCC's libstdc++ and libgcc, MinGW-w64's C run time and winpthreads. Each is
named below with its version, its copyright and its licence.

Portions of this software are copyright (C) The FreeType Project (www.freetype.org). All rights
reserved.

Qt was built from Debian's source package qt6-base $qt_package (Qt's own source is at
https://download.qt.io/archive/qt/); the program's source and its build files can be used to link
it again against a modified Qt.

$rule
Qt $qt_version (Qt Core, Qt Gui, Qt Widgets, the windows platform plugin, the Windows Vista style)
Copyright (C) The Qt Company Ltd. and other contributors.
Licence: GNU Lesser General Public License v3.0 (LGPL-3.0-only), which adds permissions to the
GNU General Public License v3.0 (the text in LICENSE.txt).
$thin
END
print slurp("$source/LICENSES/LGPL-3.0-only.txt");

for my $id (@components) {
    my $entry = $attribution{$id} or die "$0: the Qt source has no attribution '$id'\n";
    my $version = $entry->{Version} ? " $entry->{Version}" : '';
    print "\n$rule\n$entry->{Name}$version\n";
    print "In Qt: $entry->{QtUsage}\n" if $entry->{QtUsage};
    print "Copyright: $entry->{Copyright}\n" if $entry->{Copyright};
    print "Licence: $entry->{License}\n";
    if ($entry->{LicenseFile}) {
        print "$thin\n", slurp("$entry->{folder}/$entry->{LicenseFile}");
    }
}

my $gcc_copyright = slurp('/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright');
my ($exception) = $gcc_copyright =~ /^(GCC RUNTIME LIBRARY EXCEPTION\n.*?requirements of the license of GCC\.\n)/ms
    or die "$0: no GCC Runtime Library Exception in the GCC copyright file\n";
print <<"END";

$rule
The GCC $gcc_version run time: libstdc++, libgcc (Debian package $gcc_package)
Copyright (C) Free Software Foundation, Inc.
Licence: GNU General Public License v3.0 or later (the text in LICENSE.txt) with the GCC Runtime
Library Exception, version 3.1:
$thin
$exception
$rule
The MinGW-w64 $mingw_version run time: the C run time and winpthreads
As Debian's package mingw-w64-x86-64-dev $mingw_package records their copyrights and licences:
$thin
END
print slurp('/usr/share/doc/mingw-w64-x86-64-dev/copyright');
