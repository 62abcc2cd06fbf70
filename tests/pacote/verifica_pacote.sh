#!/usr/bin/env bash
# Makes the Debian package of a build into a temporary folder and checks it
# with Debian's own tools. The build is installed (stripped) into a staging
# folder that cpack then packs with the build's own package settings: nothing
# is rebuilt while other tests run.
# The checks:
#   - the files a Debian user and a software centre look for are in it, and
#     the catalogues it carries are those of the build, whole;
#   - lintian finds no error and no warning;
#   - desktop-file-validate says nothing at all about the desktop entry, not
#     even a hint;
#   - appstreamcli finds no issue in the AppStream metadata, alone or together
#     with the desktop entry and icons it names;
#   - the screenshot the metadata names is the one kept in app/recursos.
# Every check runs, and the test fails when any of them fails.
#
#   verifica_pacote.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
fonte=$2
export LC_ALL=C.UTF-8
# The permissions Debian expects (0755 folders, 0644 files), as
# dpkg-buildpackage sets them too.
umask 022

saida=$(mktemp -d "${TMPDIR:-/tmp}/vatrel-pacote.XXXXXX")
trap 'rm -rf "$saida"' EXIT
# lintian may run as another user (below): it has to read the package.
chmod 755 "$saida"

falhas=0
falha() { echo "FAIL: $*"; falhas=$((falhas + 1)); }

echo "== cmake --install, cpack"
if ! { DESTDIR="$saida/palco" cmake --install "$build" --prefix /usr --strip &&
       cpack -G DEB --config "$build/CPackConfig.cmake" -B "$saida" \
             -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=$saida/palco;."
     } >"$saida/cpack.log" 2>&1; then
  cat "$saida/cpack.log"
  echo "FAIL: the package could not be made"
  exit 1
fi
pacote=$(ls "$saida"/vatrel_*.deb)
echo "$pacote"
raiz=$saida/raiz
dpkg-deb -x "$pacote" "$raiz"

echo "== files"
id=org.example.vatrel
for arquivo in usr/bin/vatrel \
               usr/share/doc/vatrel/copyright usr/share/doc/vatrel/changelog.gz \
               usr/share/man/man1/vatrel.1.gz usr/share/man/pt_BR/man1/vatrel.1.gz \
               usr/share/man/es/man1/vatrel.1.gz \
               usr/share/locale/en/LC_MESSAGES/vatrel.mo usr/share/locale/es/LC_MESSAGES/vatrel.mo \
               usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
               usr/share/icons/hicolor/scalable/apps/vatrel.svg; do
  [ -f "$raiz/$arquivo" ] || falha "the package has no /$arquivo"
done

# The installed catalogues are the build's, byte for byte.
for mo in "$build"/share/locale/*/LC_MESSAGES/vatrel.mo; do
  instalado=$raiz/usr/share/locale/${mo#"$build"/share/locale/}
  cmp -s "$mo" "$instalado" || falha "the package's ${instalado#"$raiz"} is not the build's catalogue"
done

echo "== lintian"
# lintian unpacks and reads what it is given; as root it runs as nobody.
como=()
if [ "$(id -u)" = 0 ]; then
  como=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$saida")
fi
# From the package's own folder: the user it runs as may not enter the
# folder the test was started in (a build under /root).
(cd "$(dirname "$pacote")" && "${como[@]}" lintian --fail-on warning "$pacote") || falha "lintian (status $?)"

echo "== desktop-file-validate"
relato=$(desktop-file-validate "$raiz/usr/share/applications/$id.desktop" 2>&1)
status=$?
[ -n "$relato" ] && echo "$relato"
{ [ "$status" = 0 ] && [ -z "$relato" ]; } || falha "desktop-file-validate (status $status)"

echo "== appstreamcli"
# Issues are listed as E:, W: or I: lines; none is acceptable.
for verificacao in "validate --no-net $raiz/usr/share/metainfo/$id.metainfo.xml" \
                   "validate-tree --no-net $raiz"; do
  relato=$(appstreamcli $verificacao 2>&1)
  status=$?
  echo "$relato"
  { [ "$status" = 0 ] && ! grep -Eq '^ *[EWI]: ' <<<"$relato"; } ||
    falha "appstreamcli ${verificacao%% *} (status $status)"
done

echo "== screenshot"
imagem=$(sed -n 's|.*<image[^>]*>https://vatrel.example.org/capturas/\([^<]*\)</image>.*|\1|p' \
           "$fonte/app/recursos/$id.metainfo.xml")
medidas=$(sed -n 's|.*<image[^>]*width="\([0-9]*\)" height="\([0-9]*\)".*|\1x\2|p' \
            "$fonte/app/recursos/$id.metainfo.xml")
if [ -z "$imagem" ] || [ ! -f "$fonte/app/recursos/$imagem" ]; then
  falha "the screenshot named in the metadata ('$imagem') is not in app/recursos"
elif [ "$(identify -format '%m %wx%h' "$fonte/app/recursos/$imagem")" != "PNG $medidas" ]; then
  falha "app/recursos/$imagem is not a $medidas PNG as the metadata says"
fi

if ((falhas)); then
  echo "$falhas check(s) failed"
  exit 1
fi
echo "all checks passed"
