// The scrolling title of the album's home pages: the lines given pass one after the other in the
// element, each sliding in from the right.
function LineScroller(idElement, lignes, pause) {
  var element = document.getElementById(idElement);
  if (!element || !lignes || lignes.length === 0) return;
  var attente = pause || 3000;
  var numero = 0;
  element.style.overflow = "hidden";
  element.style.whiteSpace = "nowrap";
  var texte = document.createElement("span");
  texte.style.position = "relative";
  element.appendChild(texte);
  function suivante() {
    texte.textContent = lignes[numero];
    numero = (numero + 1) % lignes.length;
    var depart = element.clientWidth;
    var position = depart;
    var pas = setInterval(function () {
      position -= Math.max(4, depart / 40);
      if (position <= 0) {
        position = 0;
        clearInterval(pas);
        setTimeout(suivante, attente);
      }
      texte.style.left = position + "px";
    }, 25);
  }
  suivante();
}
