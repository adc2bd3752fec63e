#!/usr/bin/python3
"""Opens a generated album in headless Chromium and walks it as a visitor would.

Usage: album_chromium.py ROOT PROJECT PHOTO-NAME [SCREENSHOT-FOLDER]
The walk is made twice, on a phone's screen (390 pixels wide) and on a desktop's (1280): the entry
page must load, a thumbnail must lead to its photo page, the arrows to the next and the previous
photo, the search list (year, then photo) must open a photo in the "bas" frame, every image of these
pages must load, no page may be wider than the phone's screen, and no page may log a script error
or a failed load. Exit status 0 when all holds. With a screenshot folder, the page of a landscape
photo of the second root is saved there as album-photo-390.png and album-photo-1280.png.
Chromium is driven through its debugging pipe (file descriptors 3 and 4), with nothing but the
standard library.
"""
import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse


class Chromium:
    def __init__(self):
        self.profil = tempfile.mkdtemp(prefix="lumeno-chromium-")
        lecture_c, ecriture = os.pipe()
        lecture, ecriture_c = os.pipe()

        def fils():
            a, b = os.dup(lecture_c), os.dup(ecriture_c)
            os.dup2(a, 3)
            os.dup2(b, 4)

        self.processus = subprocess.Popen(
            ["/usr/bin/chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--user-data-dir=" + self.profil, "--remote-debugging-pipe", "about:blank"],
            close_fds=False, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, preexec_fn=fils)
        os.close(lecture_c)
        os.close(ecriture_c)
        self.ecriture, self.lecture = ecriture, lecture
        self.tampon = b""
        self.numero = 0
        self.evenements = []
        cible = self.envoyer("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.envoyer("Target.attachToTarget", {"targetId": cible, "flatten": True})["sessionId"]
        for domaine in ("Runtime.enable", "Page.enable", "Log.enable"):
            self.envoyer(domaine, {}, self.session)

    def fermer(self):
        self.processus.kill()
        self.processus.wait()
        shutil.rmtree(self.profil, ignore_errors=True)

    def lire(self):
        while b"\0" not in self.tampon:
            morceau = os.read(self.lecture, 65536)
            if not morceau:
                raise EOFError("chromium a fermé son canal")
            self.tampon += morceau
        message, self.tampon = self.tampon.split(b"\0", 1)
        return json.loads(message)

    def envoyer(self, methode, parametres=None, session=None):
        self.numero += 1
        message = {"id": self.numero, "method": methode, "params": parametres or {}}
        if session:
            message["sessionId"] = session
        os.write(self.ecriture, json.dumps(message).encode() + b"\0")
        while True:
            reponse = self.lire()
            if reponse.get("id") == self.numero and reponse.get("sessionId") == session:
                if "error" in reponse:
                    raise RuntimeError(f"{methode}: {reponse['error']}")
                return reponse["result"]
            self.evenements.append(reponse)

    # --- pages and frames
    def cadres(self):
        arbre = self.envoyer("Page.getFrameTree", {}, self.session)["frameTree"]
        resultat = {"": arbre["frame"]}
        for enfant in arbre.get("childFrames", []):
            resultat[enfant["frame"].get("name", "")] = enfant["frame"]
        return resultat

    def contexte(self, cadre):
        dernier = None
        for e in self.evenements:
            if e.get("method") == "Runtime.executionContextCreated":
                c = e["params"]["context"]
                if c.get("auxData", {}).get("frameId") == cadre and c["auxData"].get("isDefault"):
                    dernier = c["id"]
        return dernier

    def evaluer(self, expression, nom_cadre=""):
        cadre = self.cadres()[nom_cadre]["id"]
        resultat = self.envoyer("Runtime.evaluate", {"expression": expression, "contextId": self.contexte(cadre),
                                                     "returnByValue": True, "userGesture": True}, self.session)
        if "exceptionDetails" in resultat:
            raise RuntimeError(f"{expression}: {resultat['exceptionDetails']}")
        return resultat["result"].get("value")

    def attendre(self, condition, nom_cadre="", delai=10):
        fin = time.time() + delai
        while time.time() < fin:
            try:
                if self.evaluer(condition, nom_cadre):
                    return True
            except (RuntimeError, KeyError):
                pass
            time.sleep(0.1)
        return False

    def adresse(self, nom_cadre=""):
        return urllib.parse.unquote(self.cadres()[nom_cadre]["url"])

    def ecran(self, largeur, hauteur, telephone):
        self.envoyer("Emulation.setDeviceMetricsOverride",
                     {"width": largeur, "height": hauteur, "deviceScaleFactor": 2 if telephone else 1,
                      "mobile": telephone}, self.session)

    def capture(self, chemin):
        donnees = self.envoyer("Page.captureScreenshot", {"format": "png"}, self.session)["data"]
        with open(chemin, "wb") as f:
            f.write(base64.b64decode(donnees))

    def ouvrir(self, url):
        self.envoyer("Page.navigate", {"url": url}, self.session)
        time.sleep(0.3)

    def erreurs(self):
        trouvees = []
        for e in self.evenements:
            m = e.get("method")
            if m == "Runtime.exceptionThrown":
                trouvees.append(e["params"]["exceptionDetails"].get("exception", {}).get("description", str(e)))
            elif m == "Log.entryAdded" and e["params"]["entry"]["level"] == "error":
                trouvees.append(e["params"]["entry"]["text"] + " " + e["params"]["entry"].get("url", ""))
            elif m == "Runtime.consoleAPICalled" and e["params"]["type"] == "error":
                trouvees.append(str(e["params"]["args"]))
        return trouvees


CHARGEE = "document.readyState == 'complete'"
IMAGES = ("Array.from(document.images).filter(i => !(i.complete && i.naturalWidth > 0))"
          ".map(i => decodeURIComponent(i.src))")


LARGEUR = "document.documentElement.scrollWidth - document.documentElement.clientWidth"


def main():
    racine, projet, photo = sys.argv[1], sys.argv[2], sys.argv[3]
    captures = sys.argv[4] if len(sys.argv) > 4 else None
    echecs = []

    def verifier(condition, texte):
        if not condition:
            echecs.append(texte)
            print("ÉCHEC :", texte)
        else:
            print("ok :", texte)

    c = Chromium()
    try:
        for largeur, hauteur, telephone in ((390, 844, True), (1280, 800, False)):
            print(f"--- écran de {largeur} pixels")
            c.ecran(largeur, hauteur, telephone)
            parcourir(c, racine, projet, photo, largeur, telephone, verifier, captures)
        erreurs = c.erreurs()
        verifier(erreurs == [], f"aucune erreur de script ni de chargement {erreurs}")
    finally:
        c.fermer()
    return 1 if echecs else 0


def parcourir(c, racine, projet, photo, largeur, telephone, verifier, captures):
    def page_vue(nom_cadre, page):
        c.attendre(CHARGEE, nom_cadre)
        # Thumbnails load as they come into view: every one is asked for, then waited for.
        c.evaluer("document.querySelectorAll('img[loading=lazy]').forEach(i => i.loading = 'eager'); 1",
                  nom_cadre)
        c.attendre(IMAGES + ".length == 0", nom_cadre, 5)
        manquantes = c.evaluer(IMAGES, nom_cadre)
        verifier(manquantes == [], f"toutes les images de {page} sont chargées {manquantes}")
        if telephone:
            debord = c.evaluer(LARGEUR, nom_cadre)
            verifier(debord is not None and debord <= 0, f"{page} tient dans la largeur ({debord} px de trop)")

    base = "file://" + urllib.parse.quote(racine)
    c.ouvrir(base + "/Accueil.htm")
    verifier(c.attendre("location.href.endsWith('/Lumeno-Accueil.htm') && " + CHARGEE),
             "Accueil.htm mène à la page d'accueil du projet")
    page_vue("", "la page d'accueil")

    c.ouvrir(base + "/Miniatures.htm")
    verifier(c.attendre("location.href.endsWith('/Lumeno-miniatures.htm') && " + CHARGEE),
             "Miniatures.htm mène à la page des miniatures")
    page_vue("", "la page des miniatures")
    lien = c.evaluer("Array.from(document.querySelectorAll('td a')).map(a => [a.getAttribute('href'), "
                     "a.querySelector('img').alt]).find(l => l[1].startsWith(" + json.dumps(photo + "-") + "))")
    verifier(lien is not None, f"une miniature porte le nom {photo}")
    page = lien[0]
    numero = int(page[2:6])
    c.evaluer("Array.from(document.querySelectorAll('td a')).find(a => a.getAttribute('href') == "
              + json.dumps(page) + ").click()")
    verifier(c.attendre(f"location.href.endsWith('/{page}') && " + CHARGEE), f"la miniature mène à {page}")
    verifier(c.evaluer("document.querySelector('b').textContent") == photo, "la page montre le nom de la photo")
    page_vue("", page)
    if telephone:
        # Above the picture the flags and the arrows make one even line, whatever their heights.
        centres = c.evaluer("Array.from(document.querySelectorAll('td p img')).map(i => { "
                            "const r = i.getBoundingClientRect(); return r.top + r.height / 2; })")
        verifier(centres and max(centres) - min(centres) <= 2,
                 f"les drapeaux et les flèches sont alignés sur une ligne {centres}")

    # Every photo page in turn with the next arrow, then back with the previous one.
    # The last page of kind 1 is the closing page, which leads back to the album's home page.
    dossier = os.path.join(racine, "x-Lumeno", "Projets", projet)
    derniere = max(int(f[2:6]) for f in os.listdir(dossier) if f.startswith("P1") and f.endswith(".htm"))
    vues = [page]
    for n in range(numero + 1, derniere):
        suivante = f"P1{n:04d}.htm"
        c.evaluer("document.querySelector('img[src=\"Fleche2.gif\"]').parentElement.click()")
        if not c.attendre(f"location.href.endsWith('/{suivante}') && " + CHARGEE):
            break
        page_vue("", suivante)
        vues.append(suivante)
        # The screenshot shows a landscape photo of the second root.
        if captures and c.evaluer("Array.from(document.images).some(i => i.src.includes('Disque2') && "
                                  "i.naturalWidth > i.naturalHeight)"):
            c.capture(os.path.join(captures, f"album-photo-{largeur}.png"))
            captures = None
    verifier(len(vues) == derniere - numero, f"la flèche suivante mène de photo en photo {vues}")
    c.ouvrir(base + f"/x-Lumeno/Projets/{urllib.parse.quote(projet)}/{vues[1]}")
    c.attendre(CHARGEE)
    c.evaluer("document.querySelector('img[src=\"Fleche1.gif\"]').parentElement.click()")
    verifier(c.attendre(f"location.href.endsWith('/{vues[0]}') && " + CHARGEE), "la flèche précédente")

    c.ouvrir(base + f"/x-Lumeno/Projets/{urllib.parse.quote(projet)}/Lumeno-page.htm")
    verifier(c.attendre(CHARGEE) and c.attendre(CHARGEE, "recherche") and c.attendre(CHARGEE, "bas"),
             "la page de l'album et ses cadres")
    page_vue("haut", "le bandeau")
    page_vue("recherche", "la recherche")
    page_vue("bas", "le début de l'album")
    # The year first, then the photo in that year's list.
    annees = c.evaluer("Array.from(document.querySelector('select[name=annee]').options).map(o => o.value)",
                       "recherche")
    verifier(annees, f"la liste des années {annees}")
    index = -1
    for annee in annees or []:
        c.evaluer(f"location.href = {json.dumps(annee)}; 1", "recherche")
        c.attendre(f"location.pathname.endsWith('/{annee}') && " + CHARGEE, "recherche")
        index = c.evaluer("Array.from(document.selecter.select1.options).findIndex(o => o.text == "
                          + json.dumps(photo) + ")", "recherche")
        if index is not None and index >= 0:
            break
    verifier(index is not None and index >= 0, "la liste de recherche d'une année contient la photo")
    c.evaluer(f"document.selecter.select1.selectedIndex = {index}; go(); 1", "recherche")
    verifier(c.attendre(f"location.pathname.endsWith('/{page}') && " + CHARGEE, "bas"),
             f"la recherche ouvre {page} dans le cadre bas")
    page_vue("bas", f"{page} dans le cadre bas")
    # The home flag of a photo page in the lower frame shows the album's start there again.
    c.evaluer("document.querySelector('img[src=\"Flag.gif\"]').parentElement.click()", "bas")
    verifier(c.attendre("location.href.endsWith('/Lumeno-Accueil-Miniatures.htm') && " + CHARGEE, "bas"),
             "le drapeau d'accueil revient au début de l'album sans cadres en double")


if __name__ == "__main__":
    sys.exit(main())
