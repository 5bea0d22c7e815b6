  // --- The code's own variables, as the record has them at the step ---
  // A value as the code holds it: a number, true or false, a character.
  function ertekSzoveg(e, fajta) {
    if (fajta === 'l') { return e ? 'true' : 'false'; }
    if (fajta === 'k') {
      var b = e & 255;
      return b >= 32 && b < 127 ? '\'' + String.fromCharCode(b) + '\'' : '\\x' + (b < 16 ? '0' : '') + b.toString(16).toUpperCase();
    }
    return String(e);
  }
  // The variables of the function the step stands in, each a box by its own
  // name; their values where the record took them (a comparison), blank at
  // the other steps of the position. None where the record has none.
  function valtozok(P, st) {
    var doboz = $('valtozok'), halmaz = null, ertekek = null;
    if (P && st && st.length > 5) {
      halmaz = P.valtozok[st[4]];
      ertekek = st[5];
    } else if (P && P.valtozok && P.valtozok.length) {
      halmaz = P.valtozok[0];
    }
    while (doboz.firstChild) { doboz.removeChild(doboz.firstChild); }
    doboz.hidden = !halmaz;
    if (!halmaz) { return; }
    var fv = halmaz[halmaz.length - 1][0];
    halmaz.forEach(function (v, k) {
      if (v[0] !== fv) { return; }
      var d = document.createElement('div'), n = document.createElement('span'), e = document.createElement('span');
      d.className = 'valtozo';
      d.dataset.nev = v[1];
      d.title = fv + ': ' + v[1];
      n.className = 'nev';
      n.textContent = v[1];
      e.className = 'ertek';
      e.textContent = ertekek ? ertekSzoveg(ertekek[k], v[2]) : '';
      e.classList.toggle('hosszu', e.textContent.length > 12);
      d.appendChild(n);
      d.appendChild(e);
      doboz.appendChild(d);
    });
  }

  // --- Each step drawn, and the controls that step ---
  function rajzol() {
    var x = L[akt], P0 = x.e >= 0 ? poz[x.e] : null;
    var belul = x.fajta === 'kezdet' || x.fajta === 'osszehasonlitas' || x.fajta === 'kihagyott-osszehasonlitasok' || x.fajta === 'vege';
    var st = x.fajta === 'osszehasonlitas' ? P0.lepesek[x.k] : null;
    valtozok(belul ? P0 : null, st);
    $('poziciok').textContent = x.poz;
    $('osszehasonlitasok').textContent = x.ossz;
    ['poziciok', 'osszehasonlitasok'].forEach(function (id) { $(id).classList.toggle('hosszu', $(id).textContent.length > 12); });
    // For the tests and the screenshots: the position and the pair the step is at.
    document.body.dataset.pozicio = belul ? String(P0.i) : '';
    document.body.dataset.p = st && st[1] !== null ? String(st[1]) : '';
    document.body.dataset.egyezes = st && st[2] !== null ? String(st[2]) : '';
    // A scan stopped (no end, or it would throw) is no answer of the program.
    $('valasz').textContent = x.fajta === 'valasz' && !A.leallas ? A.valasz : '';
    $('uzenet').textContent = x.uzenet;
    $('lepesszamlalo').textContent = 'L\u00E9p\u00E9s: ' + (akt + 1) + ' / ' + L.length;
    $('idovonal').value = String(akt);
    $('tankonyv').textContent = x.tk;
    $('tankonyv').hidden = x.tk === '';
    document.body.classList.toggle('tk-van', Boolean(A.tankonyv && A.tankonyv.elter));
    document.body.dataset.lepes = String(akt);
    document.body.dataset.lepesszam = String(L.length);
    document.body.dataset.fajta = x.fajta;
    rajzolCellak(x);

    if ($('forras').clientHeight !== forrasMagassag) {
      forrasIllesztes();
      if (aktivSor) { aktivSor.classList.remove('aktiv'); }
      aktivSor = null;
    }
    var sor = x.sor !== undefined ? forrasSorok.sor(x.sor) || null : null;
    if (sor !== aktivSor) {
      if (aktivSor) { aktivSor.classList.remove('aktiv'); }
      aktivSor = sor;
      if (sor) {
        sor.classList.add('aktiv');
        // Scroll the source panel only, never the page.
        var pre = $('forras');
        if (sor.offsetTop < pre.scrollTop || sor.offsetTop + sor.offsetHeight > pre.scrollTop + pre.clientHeight) {
          pre.scrollTop = sor.offsetTop - (pre.clientHeight - sor.offsetHeight) / 2;
        }
      }
    }
    // The panel's height follows the lines above it (a longer message, the
    // textbook's line): the source is fitted again where it changed.
    if ($('forras').clientHeight !== forrasMagassag) { forrasIllesztes(); }
    gorgetoJel($('forras'));
    gorgetoJel($('magyarazat'));
    $('g-eleje').disabled = $('g-vissza').disabled = $('g-elozo').disabled = akt === 0;
    $('g-elore').disabled = $('g-vege').disabled = $('g-kovetkezo').disabled = akt === L.length - 1;
  }

  function ugrik(cel) {
    akt = Math.max(0, Math.min(L.length - 1, cel));
    rajzol();
  }
  function kovetkezoPozicio() {
    for (var k = akt + 1; k < L.length; k++) { if (L[k].fajta === 'kezdet') { return k; } }
    return L.length - 1;
  }
  function elozoPozicio() {
    for (var k = akt - 1; k > 0; k--) { if (L[k].fajta === 'kezdet') { return k; } }
    return 0;
  }

  var SEBESSEG = [0.5, 1, 1.5, 2, 3, 4, 6, 10, 20];   // steps a second
  function sebesseg() { return SEBESSEG[Number($('sebesseg').value) - 1] || 2; }
  function sebessegKiir() { $('sebesseg-ertek').textContent = String(sebesseg()).replace('.', ',') + ' l\u00E9p\u00E9s/mp'; }
  function megall() {
    lejatszik = false;
    clearTimeout(idozito);
    idozito = null;
    var g = $('g-lejatszas');
    g.setAttribute('aria-pressed', 'false');
    g.textContent = '\u25B6 Lej\u00E1tsz\u00E1s';
    document.body.dataset.lejatszas = 'nem';
  }
  function utem() {
    idozito = setTimeout(function () {
      if (akt >= L.length - 1) { megall(); return; }
      ugrik(akt + 1);
      if (akt >= L.length - 1) { megall(); } else { utem(); }
    }, 1000 / sebesseg());
  }
  function indit() {
    if (akt >= L.length - 1) { ugrik(0); }
    lejatszik = true;
    var g = $('g-lejatszas');
    g.setAttribute('aria-pressed', 'true');
    g.textContent = '\u275A\u275A Sz\u00FCnet';
    document.body.dataset.lejatszas = 'igen';
    utem();
  }
  function valt() { if (lejatszik) { megall(); } else { indit(); } }
  // Stepping by hand takes over from playing.
  function kezzel(cel) { megall(); ugrik(cel); }

  var GOMBOK = {
    'g-eleje': function () { kezzel(0); },
    'g-elozo': function () { kezzel(elozoPozicio()); },
    'g-vissza': function () { kezzel(akt - 1); },
    'g-lejatszas': valt,
    'g-elore': function () { kezzel(akt + 1); },
    'g-kovetkezo': function () { kezzel(kovetkezoPozicio()); },
    'g-vege': function () { kezzel(L.length - 1); }
  };
  Object.keys(GOMBOK).forEach(function (id) {
    var g = $(id);
    g.addEventListener('click', GOMBOK[id]);
    // A click leaves the focus where it was, so space keeps meaning play and pause.
    g.addEventListener('mousedown', function (e) { e.preventDefault(); });
  });
  $('sebesseg').addEventListener('input', function () { sebessegKiir(); if (lejatszik) { clearTimeout(idozito); utem(); } });
  $('sebesseg').addEventListener('change', function () { this.blur(); });
  // The timeline: any step at once, by mouse or by its own keys.
  $('idovonal').addEventListener('input', function () { kezzel(Number(this.value)); });

  var BILLENTYUK = {
    ArrowRight: 'g-elore', ArrowLeft: 'g-vissza', ArrowDown: 'g-kovetkezo', PageDown: 'g-kovetkezo',
    ArrowUp: 'g-elozo', PageUp: 'g-elozo', Home: 'g-eleje', End: 'g-vege', ' ': 'g-lejatszas'
  };
  document.addEventListener('keydown', function (e) {
    if (e.ctrlKey || e.altKey || e.metaKey) { return; }
    var cel = e.target;
    // A focused button or slider keeps its own keys.
    if (cel && cel.tagName === 'BUTTON' && (e.key === ' ' || e.key === 'Enter')) { return; }
    if (cel && (cel.id === 'sebesseg' || cel.id === 'idovonal') && /^Arrow|^Page|^Home$|^End$/.test(e.key)) { return; }
    // Typing in a field is typing, not stepping.
    if (cel && cel.tagName === 'INPUT' && cel.type === 'text') { return; }
    var g = BILLENTYUK[e.key];
    if (!g) { return; }
    e.preventDefault();
    if (e.repeat && g === 'g-lejatszas') { return; }
    GOMBOK[g]();
  });
  window.addEventListener('resize', function () { meret = null; rajzol(); });
  ['forras', 'magyarazat'].forEach(function (id) { $(id).addEventListener('scroll', function () { gorgetoJel(this); }); });
  $('magyarazat').addEventListener('toggle', function () { gorgetoJel(this); }, true);

